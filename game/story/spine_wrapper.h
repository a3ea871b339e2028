#pragma once

#include <string>

#include "engine/core/unity_event.h"
#include "engine/skeleton/skeleton_player.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

/// An animation, the way to play it, and what the scene wants done at its start and its end.
struct SpineState {
  std::string name;
  bool loop = false;
  UnityEvent startEvent;
  UnityEvent completeEvent;

  static void Describe(Type<SpineState>& type);
};

/// The root of the players and the controllers: it plays animations by name on the skeleton of its
/// own object, and listens to what becomes of them.
class SpineWrapper : public RuvoBehaviour {
 public:
  Ref<SkeletonPlayer> skeleton;  // looked up on first use
  std::string defaultAnimation;
  std::string currentAnimation;
  UnityEvent defaultComplete;

  SkeletonPlayer& GetRenderer();
  AssetRef<SkeletonDataAsset> GetSkeletonDataAsset() { return GetRenderer().skeletonDataAsset; }

  /// The state's events become the current ones.
  void Play(const SpineState& state);
  /// The current events stay.
  void Play(const std::string& name, bool loop);
  virtual void PlayCurrent(bool loop);

 protected:
  /// Each of the four bases lists these fields under a header of its own.
  template <class T>
  static void DescribeWrapper(Type<T>& type, const char* header) {
    constexpr const char* kPicker = "An animation of the SkeletonDataAsset, or none";
    type.Field("skeleton", &T::skeleton)
        .Header(header)
        .Field("defaultAnimation", &T::defaultAnimation)
        .Tooltip(kPicker)
        .Field("currentAnimation", &T::currentAnimation)
        .Tooltip(kPicker)
        .Field("defaultComplete", &T::defaultComplete)
        .Method("PlayCurrent", &T::PlayCurrent);
  }

  virtual Ref<SkeletonPlayer> FindRenderer() const = 0;
  virtual void TakeEvents(const SpineState& state);

  /// Initializes the renderer and starts to listen to it.
  void Subscribe();
  /// `defaultComplete` itself becomes the current event, with any listeners that it gains later.
  void TakeDefaults();
  void OnDestroy() override;

  virtual void OnStart(TrackEntry&) {}
  virtual void OnComplete(TrackEntry& entry) = 0;
  virtual void OnEvent(TrackEntry&, const SkeletonEvent&) {}

  const UnityEvent* currentComplete = nullptr;

 private:
  UnityEvent stateComplete_;
};

}  // namespace tl
