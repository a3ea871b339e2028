/*
 * Builds a material from a YAML map whose keys are all optional. The shader is read first because
 * the constructor needs it; the other values are then laid over the defaults, and the named
 * floats, colours and textures go into the property block that a material inherits.
 */
#include "engine/render/material.h"

#include "engine/core/codec.h"

namespace tl {
namespace {

template <class V>
void ReadIfGiven(const Node& map, std::string_view key, V& value) {
  if (const Node* node = map.Find(key)) value = ReadValue<V>(*node);
}

// The static empty list gives a missing key something that the returned reference can outlive the
// call with.
const std::vector<Node>& Entries(const Node& map, std::string_view key) {
  static const std::vector<Node> kNone;
  const Node* node = map.Find(key);
  return node ? node->AsMap() : kNone;
}

}  // namespace

// The queue is chosen from the member `shader`, since `drawnBy` has been moved from by then.
Material::Material(AssetRef<Shader> drawnBy)
    : shader(std::move(drawnBy)),
      renderQueue(shader && shader->solid ? kSolidQueue : kTransparentQueue) {}

AssetRef<Material> Material::FromFile(const ResourceFile& file) {
  const Node root = file.ReadYaml();
  root.ExpectKeys({"shader", "color", "mainTexture", "mainTextureScale", "mainTextureOffset",
                   "renderQueue", "floats", "colors", "textures"});
  AssetRef<Shader> shader;
  ReadIfGiven(root, "shader", shader);

  auto material = MakeAsset<Material>(shader);
  ReadIfGiven(root, "color", material->color);
  ReadIfGiven(root, "mainTexture", material->mainTexture);
  ReadIfGiven(root, "mainTextureScale", material->mainTextureScale);
  ReadIfGiven(root, "mainTextureOffset", material->mainTextureOffset);
  // Replaces the constructor's choice, 2000 for a solid shader and 3000 otherwise.
  ReadIfGiven(root, "renderQueue", material->renderQueue);
  for (const Node& entry : Entries(root, "floats")) {
    material->SetFloat(entry.Key(), entry.AsFloat());
  }
  for (const Node& entry : Entries(root, "colors")) {
    material->SetColor(entry.Key(), ReadValue<Color>(entry));
  }
  for (const Node& entry : Entries(root, "textures")) {
    material->SetTexture(entry.Key(), ReadValue<AssetRef<Texture>>(entry));
  }
  return material;
}

}  // namespace tl
