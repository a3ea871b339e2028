/*
 * Creates the skeleton and its animation state on first use, moves them on, and batches the
 * visible pieces into meshes. `GetSkeleton` initializes when needed, and the other methods go
 * through it before they touch `figure_`.
 */
#include "engine/skeleton/skeleton_player.h"

#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"

namespace tl {

// `state` holds a reference to `skeleton`, so the skeleton is declared first and a figure must
// stay where it was made; the shared pointer sees to that.
struct SkeletonPlayer::Figure {
  explicit Figure(AssetRef<SkeletonDataAsset> data) : skeleton(std::move(data)) {}

  Skeleton skeleton;
  AnimationState state{skeleton};
  Mesh mesh;  // kept for its memory
};

SkeletonPlayer::~SkeletonPlayer() = default;

void SkeletonPlayer::Initialize(bool overwrite) {
  if (figure_ && !overwrite) return;
  figure_ = skeletonDataAsset ? std::make_shared<Figure>(skeletonDataAsset) : nullptr;
  if (!figure_) return;
  if (!initialSkinName.empty()) figure_->skeleton.SetSkin(initialSkinName);
  figure_->skeleton.PrefetchArt();
  if (startingAnimation.empty()) return;
  figure_->state.SetAnimation(0, startingAnimation, startingLoop);
  // Zero seconds pose the skeleton at the animation's start, so it is not seen in its setup pose
  // first.
  figure_->state.Update(0);
}

Skeleton* SkeletonPlayer::GetSkeleton() {
  Initialize();
  return figure_ ? &figure_->skeleton : nullptr;
}

AnimationState& SkeletonPlayer::GetAnimationState() {
  if (!GetSkeleton()) throw NullReferenceError("the skeleton has no data");
  return figure_->state;
}

void SkeletonPlayer::Advance() {
  if (!GetSkeleton()) return;
  // This copy keeps the state alive until `Update` returns, even if a listener calls
  // `Initialize(true)`.
  const std::shared_ptr<Figure> figure = figure_;  // a listener may replace it
  figure->state.Update(Time::DeltaTime() * timeScale);
}

void SkeletonPlayer::ForEachMesh(const MeshVisitor& visit) {
  if (!GetSkeleton()) return;
  Mesh& mesh = figure_->mesh;
  AssetRef<Texture> texture;
  // The mesh is emptied as soon as the visitor returns, and its storage serves the next run.
  const auto flush = [&] {
    if (!mesh.vertices.empty()) visit(mesh, texture);
    mesh.Clear();
  };

  figure_->skeleton.ForEachPiece([&](const Skeleton::Piece& piece) {
    // Must come before `texture` changes, as the collected quads belong to the old one. Merging
    // across runs would break the drawing order: textures 1, 1, 2, 1 make three meshes.
    if (piece.sprite.texture != texture) flush();
    texture = piece.sprite.texture;
    const Rect uv = piece.sprite.Uv();
    const auto vertex = [&](std::size_t corner, Vector2 fraction) {
      return Vertex{piece.corners[corner], uv.PointAt(fraction), Color32::From(piece.color)};
    };
    mesh.AddQuad(vertex(0, {0, 0}), vertex(1, {0, 1}), vertex(2, {1, 1}), vertex(3, {1, 0}));
  });
  // The last run has no following piece to flush it.
  flush();
}

}  // namespace tl
