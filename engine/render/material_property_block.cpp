/*
 * Stores named values in a plain list, in the order in which they were first set. The typed
 * setters and getters go through `Set` and `Find`, which search the list by name. `IsMergeOf`
 * relies on that order to tell whether a block equals a merge without building one.
 */
#include "engine/render/material_property_block.h"

namespace tl {

using Block = MaterialPropertyBlock;

// Replaces a value in place, even by one of another type, so a name occurs once and keeps its
// position.
void Block::Set(std::string_view name, Value value) {
  for (Property& property : properties_) {
    if (property.name != name) continue;
    property.value = std::move(value);
    return;
  }
  properties_.push_back({std::string(name), std::move(value)});
}

const Block::Value* Block::Find(std::string_view name) const {
  for (const Property& property : properties_) {
    if (property.name == name) return &property.value;
  }
  return nullptr;
}

// A name that is missing and a value of another type both give a default `V`, because
// `std::get_if` returns null for a null pointer too.
template <class V>
V Block::Get(std::string_view name) const {
  const V* value = std::get_if<V>(Find(name));
  return value ? *value : V{};
}

void Block::SetFloat(std::string_view name, float value) { Set(name, value); }
void Block::SetVector(std::string_view name, Vector4 value) { Set(name, value); }
void Block::SetColor(std::string_view name, Color c) { Set(name, Vector4{c.r, c.g, c.b, c.a}); }
void Block::SetMatrix(std::string_view name, const Matrix4x4& value) { Set(name, value); }
void Block::SetTexture(std::string_view name, AssetRef<Texture> value) { Set(name, value); }

void Block::SetAll(const Block& other) {
  for (const Property& property : other.properties_) Set(property.name, property.value);
}

float Block::GetFloat(std::string_view name) const { return Get<float>(name); }
Vector4 Block::GetVector(std::string_view name) const { return Get<Vector4>(name); }
Matrix4x4 Block::GetMatrix(std::string_view name) const { return Get<Matrix4x4>(name); }
AssetRef<Texture> Block::GetTexture(std::string_view name) const {
  return Get<AssetRef<Texture>>(name);
}

Color Block::GetColor(std::string_view name) const {
  const Vector4 v = GetVector(name);
  return {v.x, v.y, v.z, v.w};
}

// Order counts: the same values first set in another order compare unequal.
bool Block::operator==(const Block& other) const { return properties_ == other.properties_; }

// Walks through the entries that `SetAll(base)` and then `SetAll(over)` would leave, checking each
// against the next one here. With a=1, b=2 in `base` and b=3, c=4 in `over`, it expects a=1, b=3,
// c=4.
bool Block::IsMergeOf(const Block* base, const Block* over) const {
  std::size_t next = 0;
  const auto comesNext = [&](const std::string& name, const Value& value) {
    if (next == properties_.size()) return false;
    const Property& property = properties_[next++];
    return property.name == name && property.value == value;
  };
  if (base) {
    for (const Property& property : base->properties_) {
      const Value* replaced = over ? over->Find(property.name) : nullptr;
      if (!comesNext(property.name, replaced ? *replaced : property.value)) return false;
    }
  }
  if (over) {
    for (const Property& property : over->properties_) {
      // Already compared at its position in `base`.
      if (base && base->Find(property.name)) continue;
      if (!comesNext(property.name, property.value)) return false;
    }
  }
  // Entries left over here belong to neither block.
  return next == properties_.size();
}

}  // namespace tl
