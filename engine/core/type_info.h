#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/argument.h"
#include "engine/core/erased_pointer.h"
#include "engine/core/node.h"

namespace tl {

/// What reading a value needs to know beyond the value itself.
class ReadContext {
 public:
  /// Hand-written files are strict: an unknown key is an error. Stored and wire data are not.
  explicit ReadContext(bool strict) : strict_(strict) {}
  virtual ~ReadContext() = default;

  bool IsStrict() const { return strict_; }

  /// What a reference can mean: a game object and its components, or one named component.
  virtual std::vector<Object*> Candidates(const Node& reference) const;

 private:
  bool strict_;
};

/// Leads from the objects of an original to those of its copy.
class Remap {
 public:
  virtual ~Remap() = default;

  /// An object outside the original stays itself.
  virtual Object* operator()(Object* original) const { return original; }
};

/// What only an editor would show about a field.
struct FieldNotes {
  std::string label, tooltip, header;
  int lines = 1;
  bool hidden = false;
};

/// One saved field. An owner is passed as its `Object` base, or as itself when it is a record.
struct FieldInfo {
  std::string name;
  FieldNotes notes;

  ErasedPointer member;
  void* (*address)(const ErasedPointer& member, void* owner);
  void (*read)(const Node& node, void* value, const ReadContext& context);
  Node (*write)(const void* value);
  void (*copy)(const void* from, void* to, const Remap& remap);
};

/// One method that can be called by name, or one menu command, whose name is its label.
struct MethodInfo {
  std::string name;
  bool isStatic = false;
  bool isCommand = false;

  ErasedPointer function;
  void (*call)(const ErasedPointer& function, Object* target, const Argument& argument);
  Argument (*readArgument)(const Node& node, const ReadContext& context);  // none: takes none

  void Call(Object* target, const Argument& argument = {}) const {
    call(function, target, argument);
  }
};

/// What a type's `Describe` listed. See describe.h for how to write one.
class TypeInfo {
 public:
  std::string name;
  std::string menuPath;
  std::vector<FieldInfo> fields;  // its own; the base has the rest
  std::deque<MethodInfo> methods;
  const std::type_info* baseId = nullptr;
  Object* (*create)() = nullptr;  // none for an abstract type

  /// Throws when the class was never registered.
  static const TypeInfo& Of(const std::type_info& id);
  static const TypeInfo* Find(const std::type_info& id);
  static const TypeInfo* Find(std::string_view name);
  static TypeInfo& Register(const std::type_info& id, std::string_view name);

  const TypeInfo* Base() const { return baseId ? &Of(*baseId) : nullptr; }
  bool IsA(const TypeInfo& other) const;

  /// These look in the bases too.
  const FieldInfo* FindField(std::string_view fieldName) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;

  /// Fields that `node` does not mention keep their values.
  void Read(const Node& node, void* owner, const ReadContext& context) const;
  Node Write(const void* owner) const;
  void Copy(const void* from, void* to, const Remap& remap) const;
};

/// Calls a described method or menu command. False when the object has none of that name.
bool CallByName(Object& target, std::string_view name, const Argument& argument = {});

/// A C++ type's name as a person would write it.
std::string ReadableName(const std::type_info& id);

}  // namespace tl
