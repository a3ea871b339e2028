#pragma once

#include <string_view>

#include "engine/render/material.h"

namespace tl::HelperUtils {

/// None when there is no such resource.
AssetRef<Material> LoadMaterialAsset(std::string_view path);
/// A new material; none when there is no such shader.
AssetRef<Material> MaterialFromShader(std::string_view shaderName);

/// One of those two, with an error in the log when it gives none.
AssetRef<Material> LoadMaterial(std::string_view name, bool fromResources);

}  // namespace tl::HelperUtils
