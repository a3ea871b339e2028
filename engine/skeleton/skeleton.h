#pragma once

#include <array>
#include <functional>

#include "engine/core/matrix.h"
#include "engine/skeleton/skeleton_data_asset.h"

namespace tl {

/// One figure made from skeleton data: its present pose, its skin, and any sprites put in by code.
class Skeleton {
 public:
  /// A visible attachment where the pose has put it.
  struct Piece {
    const Sprite& sprite;
    std::array<Vector2, 4> corners;  // lower-left, upper-left, upper-right, lower-right
    Color color;
  };

  explicit Skeleton(AssetRef<SkeletonDataAsset> data);

  const SkeletonDataAsset& Data() const { return *data_; }

  const Pose& GetPose() const { return pose_; }
  void SetPose(const Pose& pose);

  /// Empty when the data has no skins.
  std::string_view SkinName() const { return skin_ ? std::string_view(skin_->name) : ""; }
  /// Throws std::invalid_argument for a name that the data lacks; so do the next two.
  void SetSkin(std::string_view name);

  /// Shows `sprite` in the place of the slot's own attachment, whatever the skin. None undoes it.
  void SetSlotSprite(std::string_view slot, AssetRef<Sprite> sprite);

  /// From a space whose origin is the bone's pivot to the skeleton's.
  Matrix4x4 BoneToSkeleton(std::string_view bone) const;

  /// Back to front.
  void ForEachPiece(const std::function<void(const Piece&)>& visit) const;

  /// Starts decoding the pictures, so that no frame waits for one that an animation brings in.
  void PrefetchArt() const;

 private:
  void PlaceBones();

  AssetRef<SkeletonDataAsset> data_;
  Pose pose_;
  const Skin* skin_ = nullptr;
  std::vector<AssetRef<Sprite>> replacedSprites_;  // by slot
  std::vector<Matrix4x4> placements_;              // by bone: from the drawing to the pose
};

}  // namespace tl
