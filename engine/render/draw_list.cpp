/*
 * Gathers meshes into one array of world-space vertices and one of indices, cut into batches that
 * belong to passes. Adding a mesh works out its tint and texture mapping, then appends it once for
 * each pass of its shader. A kept mesh also holds its transformed vertices, which are copied, or
 * just counted in where they already lie, while nothing about it has changed. A pass must be begun
 * first, since culling reads the last pass's view and batches are counted on it. Clearing resets
 * the counts but leaves the arrays' contents, on which that reuse rests.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace tl {
namespace {

// Multiplies bytes as fractions of 255. Adding 127 rounds to the nearest: 100 by 130 is 13000, or
// 50.98, and gives 51 where plain division gives 50.
constexpr std::uint8_t Multiply(unsigned a, unsigned b) {
  return static_cast<std::uint8_t>((a * b + 127) / 255);
}

// The tint's alpha scales the colours too: opaque red under white at alpha 128 becomes red 128,
// alpha 128.
constexpr Color32 TintAndPremultiply(Color32 color, Color32 tint) {
  const std::uint8_t alpha = Multiply(color.a, tint.a);
  return {Multiply(Multiply(color.r, tint.r), alpha), Multiply(Multiply(color.g, tint.g), alpha),
          Multiply(Multiply(color.b, tint.b), alpha), alpha};
}

// Without a material or its shader there is one pass, for the default shader that `BatchFor` falls
// back on.
template <class Each>
void ForEachPass(const DrawState& state, Each each) {
  const Material* material = state.material.get();
  const int passCount = material && material->shader ? material->shader->passCount : 1;
  for (int pass = 0; pass < passCount; ++pass) each(pass);
}

// The first number given out is 1, so the 0 that `lastFrame_` starts with belongs to no frame.
std::uint64_t NextFrame() {
  static std::atomic<std::uint64_t> frames = 0;
  return ++frames;
}

}  // namespace

DrawList::DrawList() : frame_(NextFrame()) {}

void DrawList::Add(const Mesh& mesh, const Matrix4x4& localToWorld, Color tint,
                   const DrawState& state) {
  const Look look = LookOf(tint, state);
  ForEachPass(state, [&](int pass) { Append(mesh, localToWorld, look, state, pass); });
}

void DrawList::Add(KeptMesh& mesh, const Matrix4x4& localToWorld, Color tint,
                   const DrawState& state) {
  const Look look = LookOf(tint, state);
  ForEachPass(state, [&](int pass) { AppendKept(mesh, localToWorld, look, state, pass); });
}

void DrawList::AddCover(const DrawState& state, int shaderPass) {
  Mesh quad;
  quad.AddQuad({-1, -1, 2, 2});
  Append(quad, {}, LookOf(Color::kWhite, state), state, shaderPass);
}

DrawList::Look DrawList::LookOf(Color tint, const DrawState& state) {
  const Material* material = state.material.get();
  if (!material) return {Color32::From(tint), Vector2::kOne, Vector2::kZero};
  return {Color32::From(tint * material->color), material->mainTextureScale,
          material->mainTextureOffset};
}

bool DrawList::Takes(const Mesh& mesh, const Look& look) const {
  // This comes before the check for a pass, so an empty or fully transparent mesh never throws.
  if (mesh.indices.empty() || look.tint.a == 0) return false;
  if (passes_.empty()) throw std::logic_error("a mesh was added before any pass");
  return true;
}

void DrawList::Append(const Mesh& mesh, const Matrix4x4& localToWorld, const Look& look,
                      const DrawState& state, int shaderPass) {
  if (!Takes(mesh, look)) return;
  // Checked before anything is appended, so a throw leaves the list as it was.
  for (const std::uint32_t index : mesh.indices) {
    if (index >= mesh.vertices.size()) throw std::out_of_range("a mesh's index has no vertex");
  }
  const std::size_t first = vertexCount_;
  bool opaqueColors = true;
  // The vertices go first: a mesh that turns out not to show then opens no batch, and does not
  // part its neighbours.
  if (!AppendVertices(mesh, localToWorld, look, opaqueColors)) return;
  AppendIndices(mesh, first, BatchFor(state, shaderPass), opaqueColors);
}

void DrawList::AppendKept(KeptMesh& mesh, const Matrix4x4& localToWorld, const Look& look,
                          const DrawState& state, int shaderPass) {
  if (!Takes(mesh.Get(), look)) return;
  KeptMesh::World& world = mesh.world_;
  const Matrix4x4& view = passes_.back().viewProjection;
  const std::size_t first = vertexCount_, firstIndex = indexCount_;
  // The view counts as well, because `drawn` holds the result of culling against it.
  const bool unchanged = world.valid && world.localToWorld == localToWorld &&
                         world.viewProjection == view && world.tint == look.tint &&
                         Identical(world.uvScale, look.uvScale) &&
                         Identical(world.uvOffset, look.uvOffset);
  if (!unchanged) {
    // If this adds nothing, `drawn` becomes false, and later frames skip the mesh without
    // transforming it, until one of the values compared above changes.
    Append(mesh.Get(), localToWorld, look, state, shaderPass);
    const std::span added(vertices_.data() + first, vertexCount_ - first);
    world = {.valid = true,
             .localToWorld = localToWorld,
             .viewProjection = view,
             .tint = look.tint,
             .uvScale = look.uvScale,
             .uvOffset = look.uvOffset,
             .drawn = !added.empty(),
             .opaqueColors =
                 std::ranges::all_of(added, [](const Vertex& v) { return v.color.a == 255; }),
             .vertices = {added.begin(), added.end()}};
  } else if (world.drawn) {
    // Must come before the indices grow, as a new batch starts at the present `indexCount_`.
    Batch& batch = BatchFor(state, shaderPass);
    // Both starts must match, since the stored indices already include the vertex offset.
    // `writtenVertices_` also counts vertices taken away again: if a culled mesh of 4 was tried at
    // 100, `vertexCount_` is back at 100 but `writtenVertices_` is 104, so a kept mesh due at 100
    // must be copied.
    const bool inPlace = world.frame == lastFrame_ && world.firstVertex == first &&
                         world.firstIndex == firstIndex && writtenVertices_ <= first;
    if (inPlace) {
      // The last frame left it here, and nothing has written over it since.
      GrowVertices(world.vertices.size());
      // Must be the same count that `AppendIndices` wrote.
      const std::size_t count = mesh.Get().indices.size() / 3 * 3;
      GrowIndices(count);
      batch.indexCount += count;
      batch.opaqueColors &= world.opaqueColors;
    } else {
      std::ranges::copy(world.vertices, GrowVertices(world.vertices.size()));
      AppendIndices(mesh.Get(), first, batch, world.opaqueColors);
    }
  }
  // Just the latest addition is remembered. A second one in the same frame, as for a shader of two
  // passes, finds the present frame here, not the last, and is copied.
  world.frame = frame_;
  world.firstVertex = first;
  world.firstIndex = firstIndex;
}

void DrawList::AppendIndices(const Mesh& mesh, std::size_t firstVertex, Batch& batch,
                             bool opaqueColors) {
  batch.opaqueColors &= opaqueColors;
  // Drops an incomplete last triangle: 7 indices count as 6.
  const std::size_t count = mesh.indices.size() / 3 * 3;
  std::uint32_t* out = GrowIndices(count);
  const auto offset = static_cast<std::uint32_t>(firstVertex);
  // Index 2 of a mesh whose vertices start at 100 becomes 102.
  for (std::size_t i = 0; i < count; ++i) out[i] = offset + mesh.indices[i];
  batch.indexCount += count;
}

bool DrawList::AppendVertices(const Mesh& mesh, const Matrix4x4& localToWorld, const Look& look,
                              bool& opaqueColors) {
  const std::size_t first = vertexCount_;
  Vertex* out = GrowVertices(mesh.vertices.size());
  // ORed together, the alphas stay 0 only if all are 0; ANDed, they stay 255 only if all are 255.
  unsigned anyAlpha = 0, allAlpha = 255;
  for (const Vertex& vertex : mesh.vertices) {
    const Color32 color = TintAndPremultiply(vertex.color, look.tint);
    anyAlpha |= color.a;
    allAlpha &= color.a;
    *out++ = {localToWorld.MultiplyPoint(vertex.position),
              Scale(vertex.uv, look.uvScale) + look.uvOffset, color};
  }
  opaqueColors = allAlpha == 255;
  if (anyAlpha != 0 && !IsOutOfView(first)) return true;
  // Only the count goes back. `writtenVertices_` stays raised, to show that the last frame's
  // vertices here are overwritten.
  vertexCount_ = first;
  return false;
}

// The pointer holds until the next growth, which may move the array.
Vertex* DrawList::GrowVertices(std::size_t count) {
  const std::size_t first = vertexCount_;
  vertexCount_ += count;
  if (vertexCount_ > vertices_.size()) vertices_.resize(vertexCount_);
  writtenVertices_ = std::max(writtenVertices_, vertexCount_);
  return vertices_.data() + first;
}

std::uint32_t* DrawList::GrowIndices(std::size_t count) {
  const std::size_t first = indexCount_;
  indexCount_ += count;
  if (indexCount_ > indices_.size()) indices_.resize(indexCount_);
  return indices_.data() + first;
}

bool DrawList::IsOutOfView(std::size_t firstVertex) const {
  const Matrix4x4& view = passes_.back().viewProjection;
  // At x = -2 and -3 with w = 1, the left edge's bit survives and the mesh is out. At -2 and 2 no
  // bit survives, so a mesh that spans the view is kept.
  unsigned beyond = 0b1111;  // one bit for each edge that all vertices so far lie beyond
  for (std::size_t i = firstVertex; beyond && i < vertexCount_; ++i) {
    const Vector3 world = vertices_[i].position;
    const Vector3 clip = view.MultiplyPoint(world);
    const float w = Dot(world, {view.m[3], view.m[7], view.m[11]}) + view.m[15];
    beyond &= (clip.x <= -w) | (clip.x >= w) << 1 | (clip.y <= -w) << 2 | (clip.y >= w) << 3;
  }
  return beyond != 0;
}

DrawList::Batch& DrawList::BatchFor(const DrawState& state, int shaderPass) {
  const Material* material = state.material.get();
  const AssetRef<Shader>& shader =
      material && material->shader ? material->shader : Shader::Default();
  const AssetRef<Texture>& texture =
      state.texture || !material ? state.texture : material->mainTexture;
  const bool ownStencil = state.stencil.IsEnabled() || !material;
  const StencilState& stencil = ownStencil ? state.stencil : material->stencil;
  Pass& pass = passes_.back();
  // Only the newest batch can take more, which keeps the drawing order. A pass without batches
  // must not extend the one before it.
  if (pass.batchCount > 0) {
    Batch& last = batches_.back();
    if (last.texture == texture && last.shader == shader && last.shaderPass == shaderPass &&
        last.stencil == stencil && last.properties.IsMergeOf(material, state.properties)) {
      return last;
    }
  }
  MaterialPropertyBlock properties;
  if (material) properties.SetAll(*material);
  if (state.properties) properties.SetAll(*state.properties);
  ++pass.batchCount;
  // `opaqueColors` starts true because each mesh is ANDed into it.
  return batches_.emplace_back(
      Batch{shader, shaderPass, texture, std::move(properties), stencil, true, indexCount_, 0});
}

void DrawList::BeginPass(Pass pass) {
  pass.firstBatch = batches_.size();
  pass.batchCount = 0;
  passes_.push_back(std::move(pass));
}

void DrawList::PrependPass(Pass pass) {
  // With no pass the subtraction wraps round, and `at` throws.
  const Pass& present = passes_.at(passes_.size() - 1);
  pass.firstBatch = present.firstBatch;
  pass.batchCount = present.batchCount;
  // The present pass stays last and goes on taking batches; those added later are not in the
  // copy's range.
  passes_.insert(passes_.end() - 1, std::move(pass));
}

void DrawList::Clear() {
  // The old number is what `AppendKept` compares with to know that a mesh was placed in the frame
  // just before.
  lastFrame_ = std::exchange(frame_, NextFrame());
  vertexCount_ = indexCount_ = writtenVertices_ = 0;
  batches_.clear();
  passes_.clear();
}

}  // namespace tl
