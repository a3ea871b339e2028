/*
 * Copies a bone's present place, turn and scale into the object's transform, once on enabling and
 * then as a listener of the player's `Posed`. The listener is added in `OnEnable` and taken off in
 * `OnDisable`.
 */
#include "engine/skeleton/bone_follower.h"

#include "engine/core/describe.h"
#include "engine/skeleton/skeleton_player.h"

namespace tl {

REGISTER_TYPE(BoneFollower, Behaviour);
void BoneFollower::Describe(Type<BoneFollower>& type) {
  type.Field("skeleton", &BoneFollower::skeleton).Field("boneName", &BoneFollower::boneName);
}

void BoneFollower::OnEnable() {
  if (!skeleton) skeleton = gameObject->GetComponentInParent<SkeletonPlayer>();
  Follow();  // first, so that a wrong name is reported once and not in every frame
  skeleton->Posed.Add(this, &BoneFollower::Follow);
}

void BoneFollower::OnDisable() {
  if (skeleton) skeleton->Posed.Remove(this, &BoneFollower::Follow);
}

void BoneFollower::Follow() {
  const Skeleton* figure = skeleton->GetSkeleton();
  // Without data the transform stays as it is.
  if (!figure) return;
  const Matrix4x4 bone = figure->BoneToSkeleton(boneName);
  const Matrix4x4 world = skeleton->SkeletonToWorld() * bone;
  const Vector3 right = world.MultiplyVector(Vector3::kRight);

  transform->SetPosition(world.Translation());
  // The turn is that of the bone's x axis in the world: an axis of (0, 2) gives 90 degrees,
  // whatever its length.
  transform->SetEulerAngles({0, 0, std::atan2(right.y, right.x) * Mathf::kRadToDeg});
  // Lengths come from `bone`, not `world`, so the scale from design pixels to world units stays
  // out: a bone at 2 under a parent at 1.5 gives 3.
  transform->SetLocalScale({bone.MultiplyVector(Vector3::kRight).Magnitude(),
                            bone.MultiplyVector(Vector3::kUp).Magnitude(), 1});
}

}  // namespace tl
