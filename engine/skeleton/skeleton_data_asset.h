#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/skeleton/timeline.h"

namespace tl {

struct Sprite;

/// A pivot in the drawing. What hangs from it follows its pose, and its parent's.
struct BoneData {
  std::string name;
  std::optional<std::size_t> parent;  // always an earlier bone
  Vector2 pivot;
};

/// A sprite as it lies in the drawing, before any bone has moved.
struct Attachment {
  std::string name;
  AssetRef<Sprite> sprite;  // none shows nothing
  Vector2 centre;
  std::optional<Vector2> size;  // the sprite's own unless given; a negative side mirrors it
  float turn = 0;
};

/// A place in the drawing order, which shows one attachment at a time.
struct SlotData {
  std::string name;
  std::optional<std::size_t> bone;
  std::vector<Attachment> attachments;  // its own, then the others
};

/// Attachments that take the place of the slots' own.
struct Skin {
  std::string name;
  std::vector<std::optional<Attachment>> attachments;  // by slot
};

/// A named moment of an animation.
struct SkeletonEvent {
  std::string name;
  float time = 0;
};

struct Animation {
  std::string name;
  float duration = 0;  // seconds
  float mix = 0;       // seconds of cross-fade from the pose that it finds
  std::vector<Timeline> timelines;
  std::vector<SkeletonEvent> events;  // by rising time
};

/// A cut-out figure and its animations, in design pixels with y upward. docs/skeletons.md has the
/// file format.
struct SkeletonDataAsset {
  std::string path;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;  // back to front
  std::vector<Skin> skins;      // a new skeleton wears the first
  std::vector<Animation> animations;
  Pose setupPose;

  /// These throw std::invalid_argument, naming the skeleton and what it lacks.
  std::size_t BoneIndex(std::string_view name) const;
  std::size_t SlotIndex(std::string_view name) const;
  const Skin& GetSkin(std::string_view name) const;
  const Animation& GetAnimation(std::string_view name) const;

  static constexpr std::string_view kExtensions[] = {".yaml"};
  static AssetRef<SkeletonDataAsset> FromFile(const ResourceFile& file);
};

}  // namespace tl
