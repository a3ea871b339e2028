#include "engine/render/shader.h"

#include "engine/core/device.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/render/graphics_device.h"

namespace tl {

AssetRef<Shader> Shader::Find(std::string_view name) {
  return Resources::Load<Shader>("shaders/" + std::string(name));
}

const AssetRef<Shader>& Shader::Default() {
  static Static<AssetRef<Shader>> shader;
  // Made on first use, and again if the holder has been emptied.
  if (!*shader) {
    *shader = MakeAsset<Shader>();
    shader->file = "the default shader";
    shader->source = "vec4 Shade() { return MainTexel(vUv) * vColor; }";
  }
  return *shader;
}

AssetRef<Shader> Shader::FromFile(const ResourceFile& file) {
  constexpr std::string_view kPasses = "#pragma passes";
  auto shader = MakeAsset<Shader>();
  shader->file = file.file;
  shader->source = file.ReadBytes();
  for (const std::string_view line : Split(shader->source, '\n')) {
    if (Trim(line) == "#pragma solid") shader->solid = true;
    if (line.starts_with(kPasses)) shader->passCount = ParseInt(line.substr(kPasses.size()));
  }
  if (shader->passCount < 1) throw DataError("a shader needs at least one pass");
  return shader;
}

bool Shader::IsSupported() { return Device<GraphicsDevice>::Get().Supports(*this); }

}  // namespace tl
