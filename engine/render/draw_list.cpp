#include "engine/render/draw_list.h"

#include <stdexcept>

namespace tl {
namespace {

constexpr std::uint8_t Multiply(unsigned a, unsigned b) {
  return static_cast<std::uint8_t>((a * b + 127) / 255);
}

constexpr Color32 TintAndPremultiply(Color32 color, Color32 tint) {
  const std::uint8_t alpha = Multiply(color.a, tint.a);
  return {Multiply(Multiply(color.r, tint.r), alpha), Multiply(Multiply(color.g, tint.g), alpha),
          Multiply(Multiply(color.b, tint.b), alpha), alpha};
}

}  // namespace

void DrawList::Add(const Mesh& mesh, const Matrix4x4& localToWorld, Color tint,
                   const DrawState& state) {
  const Material* material = state.material.get();
  const int passCount = material && material->shader ? material->shader->passCount : 1;
  for (int pass = 0; pass < passCount; ++pass) Append(mesh, localToWorld, tint, state, pass);
}

void DrawList::AddCover(const DrawState& state, int shaderPass) {
  Mesh quad;
  quad.AddQuad({-1, -1, 2, 2});
  Append(quad, {}, Color::kWhite, state, shaderPass);
}

void DrawList::Append(const Mesh& mesh, const Matrix4x4& localToWorld, Color tint,
                      const DrawState& state, int shaderPass) {
  const Material* material = state.material.get();
  const Color32 tint32 = Color32::From(material ? tint * material->color : tint);
  if (mesh.indices.empty() || tint32.a == 0) return;
  if (passes_.empty()) throw std::logic_error("a mesh was added before any pass");
  for (const std::uint32_t index : mesh.indices) {
    if (index >= mesh.vertices.size()) throw std::out_of_range("a mesh's index has no vertex");
  }

  const std::size_t first = geometry_.vertices.size();
  const Vector2 uvScale = material ? material->mainTextureScale : Vector2::kOne;
  const Vector2 uvOffset = material ? material->mainTextureOffset : Vector2::kZero;
  unsigned anyAlpha = 0, allAlpha = 255;
  for (const Vertex& vertex : mesh.vertices) {
    const Color32 color = TintAndPremultiply(vertex.color, tint32);
    anyAlpha |= color.a;
    allAlpha &= color.a;
    geometry_.vertices.push_back(
        {localToWorld.MultiplyPoint(vertex.position), Scale(vertex.uv, uvScale) + uvOffset, color});
  }
  if (anyAlpha == 0 || IsOutOfView(first)) return geometry_.vertices.resize(first);

  const bool ownStencil = state.stencil.IsEnabled() || !material;
  Batch& batch = BatchFor(state, ownStencil ? state.stencil : material->stencil, shaderPass);
  batch.opaqueColors &= allAlpha == 255;
  const std::size_t count = mesh.indices.size() / 3 * 3;
  for (std::size_t i = 0; i < count; ++i) {
    geometry_.indices.push_back(static_cast<std::uint32_t>(first + mesh.indices[i]));
  }
  batch.indexCount += count;
}

bool DrawList::IsOutOfView(std::size_t firstVertex) const {
  const Matrix4x4& view = passes_.back().viewProjection;
  unsigned beyond = 0b1111;  // one bit for each edge that all vertices so far lie beyond
  for (std::size_t i = firstVertex; beyond && i < geometry_.vertices.size(); ++i) {
    const Vector3 world = geometry_.vertices[i].position;
    const Vector3 clip = view.MultiplyPoint(world);
    const float w = Dot(world, {view.m[3], view.m[7], view.m[11]}) + view.m[15];
    beyond &= (clip.x <= -w) | (clip.x >= w) << 1 | (clip.y <= -w) << 2 | (clip.y >= w) << 3;
  }
  return beyond != 0;
}

DrawList::Batch& DrawList::BatchFor(const DrawState& state, const StencilState& stencil,
                                    int shaderPass) {
  const Material* material = state.material.get();
  const AssetRef<Shader>& shader =
      material && material->shader ? material->shader : Shader::Default();
  const AssetRef<Texture>& texture =
      state.texture || !material ? state.texture : material->mainTexture;
  MaterialPropertyBlock properties;
  if (material) properties.SetAll(*material);
  if (state.properties) properties.SetAll(*state.properties);

  Pass& pass = passes_.back();
  if (pass.batchCount > 0) {
    Batch& last = batches_.back();
    if (last.texture == texture && last.shader == shader && last.shaderPass == shaderPass &&
        last.stencil == stencil && last.properties == properties) {
      return last;
    }
  }
  ++pass.batchCount;
  return batches_.emplace_back(Batch{shader, shaderPass, texture, std::move(properties), stencil,
                                     true, geometry_.indices.size(), 0});
}

void DrawList::BeginPass(Pass pass) {
  pass.firstBatch = batches_.size();
  pass.batchCount = 0;
  passes_.push_back(std::move(pass));
}

void DrawList::PrependPass(Pass pass) {
  const Pass& present = passes_.at(passes_.size() - 1);
  pass.firstBatch = present.firstBatch;
  pass.batchCount = present.batchCount;
  passes_.insert(passes_.end() - 1, std::move(pass));
}

void DrawList::Clear() {
  geometry_.Clear();
  batches_.clear();
  passes_.clear();
}

}  // namespace tl
