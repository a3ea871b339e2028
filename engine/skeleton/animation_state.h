#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/skeleton/skeleton.h"

namespace tl {

/// One play of an animation. To play it backward, start it at `AnimationEnd` with a negative
/// `timeScale`.
class TrackEntry {
 public:
  TrackEntry(const Animation& played, bool looping) : animation(played), loop(looping) {}

  const Animation& animation;
  const bool loop;
  float trackTime = 0;  // seconds; a loop's wraps round
  float timeScale = 1;
  /// The entry ends, and its pose stays, when `trackTime` arrives here from either side.
  float trackEnd = std::numeric_limits<float>::infinity();

  float AnimationEnd() const { return animation.duration; }

 private:
  friend class AnimationState;
  bool begun_ = false;
  bool holding_ = false;  // at its last moment, and reported as complete
};

/// Plays one animation at a time on a skeleton, and tells what happens to each play.
///
/// A listener may do anything, and play another animation too: what it causes is told after the
/// present notice has reached everyone.
class AnimationState {
 public:
  explicit AnimationState(Skeleton& skeleton) : skeleton_(skeleton) {}

  tl::Event<TrackEntry&> Start;
  /// Another animation takes the entry's place. `End` and `Dispose` follow.
  tl::Event<TrackEntry&> Interrupt;
  tl::Event<TrackEntry&> End;
  /// The last that is heard of an entry.
  tl::Event<TrackEntry&> Dispose;
  /// The animation has played through: once, or on each turn of a loop.
  tl::Event<TrackEntry&> Complete;
  tl::Event<TrackEntry&, const SkeletonEvent&> Event;

  /// There is only track 0. Throws std::invalid_argument for an animation that the skeleton lacks,
  /// and then what was playing goes on.
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);

  /// None before the first animation, and after one has reached its `trackEnd`.
  const TrackEntry* Current() const { return current_.get(); }

  /// Moves time on, poses the skeleton, and then calls the listeners.
  void Update(float seconds);

 private:
  struct Notice {
    std::shared_ptr<TrackEntry> entry;
    tl::Event<TrackEntry&>* listeners;  // none for a named event
    const SkeletonEvent* event;
  };

  void Advance(float step);
  void PassEvents(float from, float to, bool includingFrom);
  void ApplyPose();
  void Retire();
  void Post(tl::Event<TrackEntry&>& listeners);
  void Deliver();

  Skeleton& skeleton_;
  std::shared_ptr<TrackEntry> current_;
  Pose pose_;

  Pose fadingPose_;  // what the current entry found
  float fadeLeft_ = 0;
  float posedTime_ = -1;  // the track time that the skeleton shows in full; negative for none
  bool everPosed_ = false;

  std::vector<Notice> notices_;
  bool delivering_ = false;
};

}  // namespace tl
