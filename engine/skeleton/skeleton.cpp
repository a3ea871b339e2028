/*
 * Turns a pose into placed quads. `SetPose` stores the pose and at once works out a matrix for
 * each bone, and `BoneToSkeleton` and `ForEachPiece` then read those matrices. The skin and the
 * replaced sprites are looked up when pieces are visited, so changing them needs no new pose.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/render/sprite.h"

namespace tl {
namespace {

/// Scales and turns in the plane, and carries `from` to `to`.
Matrix4x4 Carry(Vector2 from, Vector2 to, float degrees, Vector2 scale) {
  const float cosine = std::cos(degrees * Mathf::kDegToRad);
  const float sine = std::sin(degrees * Mathf::kDegToRad);
  const Vector2 right = Vector2{cosine, sine} * scale.x;
  const Vector2 up = Vector2{-sine, cosine} * scale.y;
  // Solves right * from.x + up * from.y + origin = to, which makes `from` the fixed centre of the
  // turn and the scaling.
  const Vector2 origin = to - right * from.x - up * from.y;
  return {{right.x, right.y, 0, 0, up.x, up.y, 0, 0, 0, 0, 1, 0, origin.x, origin.y, 0, 1}};
}

}  // namespace

// The parameter has been moved from, so the other members read through `data_`, which is declared
// first and therefore ready. `skin_` points into that data and lives as long as it is held.
Skeleton::Skeleton(AssetRef<SkeletonDataAsset> data)
    : data_(std::move(data)),
      pose_(data_->setupPose),
      skin_(data_->skins.empty() ? nullptr : &data_->skins.front()),
      replacedSprites_(data_->slots.size()),
      placements_(data_->bones.size()) {}

void Skeleton::SetPose(const Pose& pose) {
  pose_ = pose;
  PlaceBones();
}

void Skeleton::SetSkin(std::string_view name) { skin_ = &data_->GetSkin(name); }

void Skeleton::SetSlotSprite(std::string_view slot, AssetRef<Sprite> sprite) {
  replacedSprites_[data_->SlotIndex(slot)] = std::move(sprite);
}

Matrix4x4 Skeleton::BoneToSkeleton(std::string_view bone) const {
  const std::size_t index = data_->BoneIndex(bone);
  // Placements take points of the drawing, so the origin is first shifted to the pivot: for a
  // pivot at (10, 20), (0, 0) enters the placement as (10, 20).
  return placements_[index] * Carry({}, data_->bones[index].pivot, 0, Vector2::kOne);
}

void Skeleton::PrefetchArt() const {
  for (const SlotData& slot : data_->slots) {
    for (const Attachment& attachment : slot.attachments) {
      if (attachment.sprite) attachment.sprite->texture->Prefetch();
    }
  }
}

void Skeleton::PlaceBones() {
  for (std::size_t i = 0; i < placements_.size(); ++i) {
    const BoneData& bone = data_->bones[i];
    const BonePose& pose = pose_.bones.at(i);
    const Matrix4x4 own = Carry(bone.pivot, bone.pivot + pose.move, pose.turn, pose.scale);
    // A parent has a lower index, so its placement already belongs to this pose. `own` works in
    // drawing coordinates, and an unmoved bone therefore adds nothing to its parent's matrix.
    placements_[i] = bone.parent ? placements_[*bone.parent] * own : own;
  }
}

void Skeleton::ForEachPiece(const std::function<void(const Piece&)>& visit) const {
  for (std::size_t i = 0; i < data_->slots.size(); ++i) {
    const SlotData& slot = data_->slots[i];
    const SlotPose& pose = pose_.slots.at(i);
    if (pose.attachment == SlotPose::kHidden || pose.color.a <= 0) continue;

    const bool own = pose.attachment == 0;
    // A skin stands in for attachment 0 alone; when an animation picks another, the slot's list is
    // used.
    const Attachment& attachment =
        own && skin_ && skin_->attachments[i]
            ? *skin_->attachments[i]
            : slot.attachments.at(static_cast<std::size_t>(pose.attachment));
    // A replaced sprite changes the picture but keeps the centre, turn and any given size of the
    // attachment chosen above.
    const auto& sprite = own && replacedSprites_[i] ? replacedSprites_[i] : attachment.sprite;
    if (!sprite) continue;

    const Vector2 size = attachment.size.value_or(sprite->rect.Size());
    // Maps the unit square, centred on (0.5, 0.5), to the attachment's rectangle in the drawing;
    // the bone then carries that into the pose.
    Matrix4x4 placement = Carry({0.5f, 0.5f}, attachment.centre, attachment.turn, size);
    if (slot.bone) placement = placements_[*slot.bone] * placement;
    const auto at = [&](float x, float y) { return placement.MultiplyPoint({x, y, 0}).XY(); };
    visit({*sprite, {at(0, 0), at(0, 1), at(1, 1), at(1, 0)}, pose.color});
  }
}

}  // namespace tl
