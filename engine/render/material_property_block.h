#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/core/color.h"
#include "engine/core/matrix.h"

namespace tl {

class Texture;

/// Values for a shader's uniforms, by name. Those of a renderer win over its material's. A value
/// that was never set reads as zero, the identity matrix or no texture, here and in the shader.
class MaterialPropertyBlock {
 public:
  using Value = std::variant<float, Vector4, Matrix4x4, AssetRef<Texture>>;
  struct Property {
    std::string name;
    Value value;
    bool operator==(const Property&) const = default;
  };

  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, Vector4 value);
  void SetColor(std::string_view name, Color value);
  void SetMatrix(std::string_view name, const Matrix4x4& value);
  void SetTexture(std::string_view name, AssetRef<Texture> value);
  /// Takes over every value of the other, and keeps the rest.
  void SetAll(const MaterialPropertyBlock& other);

  float GetFloat(std::string_view name) const;
  Vector4 GetVector(std::string_view name) const;
  Color GetColor(std::string_view name) const;
  Matrix4x4 GetMatrix(std::string_view name) const;
  AssetRef<Texture> GetTexture(std::string_view name) const;

  const Value* Find(std::string_view name) const;
  bool operator==(const MaterialPropertyBlock& other) const;
  /// Whether this is what an empty block becomes by taking over all of `base`, then all of `over`.
  /// Either may be none.
  bool IsMergeOf(const MaterialPropertyBlock* base, const MaterialPropertyBlock* over) const;

 private:
  void Set(std::string_view name, Value value);
  template <class V>
  V Get(std::string_view name) const;

  std::vector<Property> properties_;
};

}  // namespace tl
