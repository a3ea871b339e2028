/*
 * Keeps one table of described types, found by C++ type or by name, and uses their field lists to
 * read, write and copy objects. `Register` puts each type into both maps. Walks up to a base go
 * through its type id and a fresh lookup, so a base must be registered by the time of the first
 * walk, not before its derived types.
 */
#include "engine/core/type_info.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/core/strings.h"

namespace tl {
namespace {

/// Filled before `main` and never changed after, so it is not a `Static`.
struct Registry {
  // Adding entries does not move existing ones, so the pointers in `byName` and those handed to
  // callers stay valid.
  std::unordered_map<std::type_index, TypeInfo> byId;
  // `std::less<>` lets a `string_view` be looked up without building a string.
  std::map<std::string, const TypeInfo*, std::less<>> byName;
};

// Built on first use, so registrations that run before `main` find it ready whatever their order.
Registry& Types() {
  static Registry registry;
  return registry;
}

// `address` takes a plain pointer, hence the cast; `Write` and the source side of `Copy` pass the
// result on as const.
void* AddressOf(const FieldInfo& field, const void* owner) {
  return field.address(field.member, const_cast<void*>(owner));
}

}  // namespace

std::vector<Object*> ReadContext::Candidates(const Node& reference) const {
  reference.Fail("only scenes and prefabs can refer to objects");
}

const TypeInfo& TypeInfo::Of(const std::type_info& id) {
  if (const TypeInfo* type = Find(id)) return *type;
  throw std::logic_error(ReadableName(id) + " has no REGISTER_TYPE");
}

const TypeInfo* TypeInfo::Find(const std::type_info& id) {
  const auto found = Types().byId.find(id);
  return found == Types().byId.end() ? nullptr : &found->second;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const auto found = Types().byName.find(name);
  return found == Types().byName.end() ? nullptr : found->second;
}

TypeInfo& TypeInfo::Register(const std::type_info& id, std::string_view name) {
  TypeInfo& type = Types().byId[id];
  type.name = name;
  if (!Types().byName.emplace(name, &type).second) {
    throw std::logic_error(type.name + " is registered twice");
  }
  return type;
}

// Comparing addresses is enough, as each type id has a single entry. A type is also itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
  return this == &other || (baseId && Base()->IsA(other));
}

// Own fields come first, so one with the same name as a base's field hides it.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  for (const FieldInfo& field : fields) {
    if (field.name == fieldName) return &field;
  }
  return baseId ? Base()->FindField(fieldName) : nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
  for (const MethodInfo& method : methods) {
    if (method.name == methodName) return &method;
  }
  return baseId ? Base()->FindMethod(methodName) : nullptr;
}

void TypeInfo::Read(const Node& node, void* owner, const ReadContext& context) const {
  for (const Node& value : node.AsMap()) {
    if (const FieldInfo* field = FindField(value.Key())) {
      // In lenient data a null leaves the field as it was; in strict data it goes to the field's
      // reader.
      if (value.IsNull() && !context.IsStrict()) continue;
      field->read(value, AddressOf(*field, owner), context);
    } else if (context.IsStrict()) {
      value.Fail(fmt::format("{} has no field '{}'", name, value.Key()));
    }
  }
}

Node TypeInfo::Write(const void* owner) const {
  // The outermost base makes the map, and each derived type adds its own fields to it.
  Node node = baseId ? Base()->Write(owner) : Node(Node::Kind::Map);
  for (const FieldInfo& field : fields) node.Set(field.name, field.write(AddressOf(field, owner)));
  return node;
}

void TypeInfo::Copy(const void* from, void* to, const Remap& remap) const {
  if (baseId) Base()->Copy(from, to, remap);
  for (const FieldInfo& field : fields) {
    field.copy(AddressOf(field, from), AddressOf(field, to), remap);
  }
}

bool CallByName(Object& target, std::string_view name, const Argument& argument) {
  // `Find` rather than `Of`, so that an object of an unregistered class gives false instead of
  // throwing.
  const TypeInfo* type = TypeInfo::Find(typeid(target));
  const MethodInfo* method = type ? type->FindMethod(name) : nullptr;
  if (method) method->Call(&target, argument);
  return method != nullptr;
}

std::string ReadableName(const std::type_info& id) {
  // The demangled text is allocated with malloc, so it must go back through `free`. It is null on
  // failure, and the raw name then serves.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr), std::free);
  return ReplaceAll(name ? name.get() : id.name(), "tl::", "");
}

}  // namespace tl
