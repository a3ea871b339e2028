#pragma once

#include <memory>

#include "engine/assets/resources.h"
#include "engine/render/device_resource.h"

namespace tl {

/// How the pixels of a mesh get their colour: the resource "shaders/<name>". docs/drawing.md tells
/// how to write one.
struct Shader {
  std::string file;
  std::string source;
  int passCount = 1;
  bool solid = false;  // tests and writes depth, and takes part in light and shadow
  std::unique_ptr<DeviceResource> resource;

  /// None when there is no such shader.
  static AssetRef<Shader> Find(std::string_view name);
  /// Texture times colour: what is drawn without a material.
  static const AssetRef<Shader>& Default();

  static constexpr std::string_view kExtensions[] = {".glsl"};
  static AssetRef<Shader> FromFile(const ResourceFile& file);

  /// Whether the device can compile it. The log says why not.
  bool IsSupported();
};

}  // namespace tl
