/*
 * Gets a material either from stored resources or by wrapping a shader found by name; LoadMaterial
 * picks the route and is the one place here that logs a failure.
 */
#include "framework/tools/material_tools.h"

#include "engine/assets/resources.h"
#include "engine/core/debug.h"
#include "engine/render/shader.h"

namespace tl::HelperUtils {

AssetRef<Material> LoadMaterialAsset(std::string_view path) {
  return Resources::Load<Material>(path);
}

AssetRef<Material> MaterialFromShader(std::string_view shaderName) {
  const AssetRef<Shader> shader = Shader::Find(shaderName);
  return shader ? MakeAsset<Material>(shader) : nullptr;
}

AssetRef<Material> LoadMaterial(std::string_view name, bool fromResources) {
  const auto material = fromResources ? LoadMaterialAsset(name) : MaterialFromShader(name);
  // A failed load is logged but still returned as null, so callers have to check the result.
  if (!material)
    Debug::LogError("cannot load the {} '{}'", fromResources ? "material" : "shader", name);
  return material;
}

}  // namespace tl::HelperUtils
