#pragma once

#include "engine/skeleton/animation_state.h"

namespace tl {

struct Mesh;
class Texture;

/// What the two components that show a skeleton have in common: the figure, its animation state
/// and its meshes.
class SkeletonPlayer {
 public:
  AssetRef<SkeletonDataAsset> skeletonDataAsset;
  /// These three are read by `Initialize`; the names may be empty.
  std::string initialSkinName;
  std::string startingAnimation;
  bool startingLoop = false;
  float timeScale = 1;

  virtual ~SkeletonPlayer();

  /// Makes the skeleton and its state, if there is data. With `overwrite` it replaces those that
  /// exist, and their listeners are lost.
  void Initialize(bool overwrite = false);

  /// Both initialize when they must. None without data.
  Skeleton* GetSkeleton();
  /// Throws without data.
  AnimationState& GetAnimationState();

  /// From the skeleton's design pixels.
  virtual Matrix4x4 SkeletonToWorld() const = 0;

 protected:
  /// `Describe` of the component `T` calls it.
  template <class T>
  static void DescribePlayer(Type<T>& type) {
    type.Field("skeletonDataAsset", &T::skeletonDataAsset)
        .Field("initialSkinName", &T::initialSkinName)
        .Field("startingAnimation", &T::startingAnimation)
        .Field("startingLoop", &T::startingLoop)
        .Field("timeScale", &T::timeScale);
  }

  /// By this frame's game time.
  void Advance();

  /// Back to front, in design pixels, with one mesh for each run of pieces that share a texture.
  using MeshVisitor = std::function<void(const Mesh&, const AssetRef<Texture>&)>;
  void ForEachMesh(const MeshVisitor& visit);

 private:
  struct Figure;
  std::shared_ptr<Figure> figure_;
};

}  // namespace tl
