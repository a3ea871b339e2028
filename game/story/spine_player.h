#pragma once

#include <vector>

#include "engine/core/named_enum.h"
#include "game/story/spine_wrapper.h"

namespace tl {

/// An animation event of one of these names moves the player's object by one place among its
/// siblings: later, and so in front, or earlier.
NAMED_ENUM(SiblingShift, BringForward, SendBackward);

/// What the world's player and the canvas's have in common. A state's events count only when the
/// scene has wired something to them.
class SpinePlayer : public SpineWrapper {
 public:
  /// Called after every completion, until it is replaced.
  UnityAction onComplete;

  /// Does nothing outside play mode.
  void PlayCurrent(bool loop) override;

  /// From the animation's last moment to its first.
  std::shared_ptr<TrackEntry> PlayReverse(const SpineState& state);
  std::shared_ptr<TrackEntry> PlayReverse(const std::string& name);
  std::shared_ptr<TrackEntry> PlayReverseCurrent();

  void ShiftSibling(SiblingShift shift);

 protected:
  void TakeEvents(const SpineState& state) override;
  void OnStart(TrackEntry& entry) override;
  void OnComplete(TrackEntry& entry) override;
  void OnEvent(TrackEntry& entry, const SkeletonEvent& event) override;

  UnityEvent currentStart;
};

/// Gives a player a list of states, which a controller plays by their places in it.
template <class Base>
class WithStates : public Base {
 public:
  std::vector<SpineState> states;

  /// Does nothing for an index outside the list.
  void PlayIndex(int index) {
    if (const SpineState* state = StateAt(index)) this->Play(*state);
  }

 protected:
  SpineState* StateAt(int index) {
    const auto place = static_cast<std::size_t>(index);
    return place < states.size() ? &states[place] : nullptr;
  }
};

}  // namespace tl
