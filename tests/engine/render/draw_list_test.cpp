#include "engine/render/draw_list.h"

#include <random>

#include "tests/support/engine_test.h"

namespace tl {
namespace {

/// A kept mesh and the plain mesh that it must always draw like.
struct Piece {
  KeptMesh kept;
  Matrix4x4 placement = {};
  Color tint = Color::kWhite;
  bool twoPasses = false;

  void Grow(float x) {
    Mesh& mesh = kept.Edit();
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.AddQuad({x, 0, 1, 1}, {0, 0, 1, 1}, {200, 100, 50, 255});
    mesh.indices.push_back(first);  // a triangle cut short is not drawn
  }
};

void BeginFrame(DrawList& list, float viewSize) {
  list.Clear();
  list.BeginPass({.viewProjection = Matrix4x4::Ortho(-viewSize, viewSize, -20, 20, -1, 1)});
}

void ExpectSame(const DrawList& kept, const DrawList& fresh, int frame) {
  const auto a = kept.Geometry(), b = fresh.Geometry();
  ASSERT_EQ(a.vertices.size(), b.vertices.size()) << "frame " << frame;
  for (std::size_t i = 0; i < a.vertices.size(); ++i) {
    ASSERT_EQ(a.vertices[i].position.x, b.vertices[i].position.x) << "frame " << frame;
    ASSERT_EQ(a.vertices[i].position.y, b.vertices[i].position.y) << "frame " << frame;
    ASSERT_EQ(a.vertices[i].color, b.vertices[i].color) << "frame " << frame;
  }
  ASSERT_TRUE(std::ranges::equal(a.indices, b.indices)) << "frame " << frame;
  ASSERT_EQ(kept.Batches().size(), fresh.Batches().size()) << "frame " << frame;
  for (std::size_t i = 0; i < kept.Batches().size(); ++i) {
    const DrawList::Batch &p = kept.Batches()[i], &q = fresh.Batches()[i];
    EXPECT_EQ(p.firstIndex, q.firstIndex);
    EXPECT_EQ(p.indexCount, q.indexCount);
    EXPECT_EQ(p.opaqueColors, q.opaqueColors);
    EXPECT_EQ(p.shaderPass, q.shaderPass);
  }
}

using DrawLists = EngineTest;

// What a kept mesh leaves behind for the next frame may be used again only when nothing about it
// has changed: not the mesh, its place, its tint, the view, nor where it lands among the rest.
TEST_F(DrawLists, AKeptMeshDrawsAsItsMeshWouldThroughEveryChange) {
  const auto twoPass = MakeAsset<Material>();
  twoPass->shader = MakeAsset<Shader>();
  twoPass->shader->passCount = 2;

  std::vector<Piece> pieces(6);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    for (std::size_t quad = 0; quad <= i % 3; ++quad) pieces[i].Grow(static_cast<float>(quad));
  }
  pieces[4].twoPasses = true;
  Mesh between;  // drawn plain among them, and of a size that changes like a skeleton's

  std::mt19937 random(7);
  const auto chance = [&](int percent) {
    return std::uniform_int_distribution(0, 99)(random) < percent;
  };
  DrawList kept;
  for (int frame = 0; frame < 300; ++frame) {
    for (Piece& piece : pieces) {
      const auto at = [](float x) { return Matrix4x4::TRS({x, 1, 0}, {}, Vector3::kOne); };
      if (chance(10)) piece.placement = at(static_cast<float>(frame % 7));
      if (chance(3)) piece.placement = at(25);  // out of view while the view is narrow
      if (chance(5)) piece.tint = Color{1, 1, 1, chance(50) ? 0.5f : 0};
      if (chance(5)) piece.tint = Color::kWhite;
      if (chance(3)) piece.Grow(3);
    }
    if (chance(10)) std::ranges::shuffle(pieces, random);
    between.Clear();
    if (chance(70)) between.AddQuad({0, 0, 2, 2});
    const bool betweenOutOfView = chance(20);

    DrawList fresh;
    const float viewSize = frame % 100 < 50 ? 20 : 30;
    BeginFrame(kept, viewSize);
    BeginFrame(fresh, viewSize);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      Piece& piece = pieces[i];
      if (i == 2) {
        const Matrix4x4 at =
            Matrix4x4::TRS({betweenOutOfView ? -90.0f : 0, 0, 0}, {}, Vector3::kOne);
        kept.Add(between, at, Color::kWhite, {});
        fresh.Add(between, at, Color::kWhite, {});
      }
      if (chance(5)) continue;  // not drawn this frame
      const DrawState state{.material = piece.twoPasses ? twoPass : nullptr};
      kept.Add(piece.kept, piece.placement, piece.tint, state);
      fresh.Add(piece.kept.Get(), piece.placement, piece.tint, state);
    }
    ExpectSame(kept, fresh, frame);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace tl
