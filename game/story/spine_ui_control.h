#pragma once

#include "game/story/spine_ui.h"
#include "game/story/state_controller.h"

namespace tl {

/// Listens to the `SkeletonGraphic` of its own object, and passes on what it hears. The callbacks
/// stay until a caller replaces or clears them.
class SpineUIControlBase : public SpineWrapper {
 public:
  using StartCallback = Event<TrackEntry&>;
  using CompleteCallback = Event<TrackEntry&>;
  using EventCallback = Event<TrackEntry&, const SkeletonEvent&>;

  StartCallback startCallback;
  CompleteCallback completeCallback;
  EventCallback eventCallback;
  /// Called after `completeCallback` and the current completion event.
  UnityAction onComplete;

  using SpineWrapper::Play;
  void PlayCurrentLooping() { PlayCurrent(true); }
  void ClearCompleteCallback() { completeCallback.Clear(); }

  void InvokeStart(TrackEntry& entry) const { startCallback.Raise(entry); }
  void InvokeComplete(TrackEntry& entry) const { completeCallback.Raise(entry); }
  void InvokeEvent(TrackEntry& entry, const SkeletonEvent& event) const {
    eventCallback.Raise(entry, event);
  }

  static void Describe(Type<SpineUIControlBase>& type);

 protected:
  Ref<SkeletonPlayer> FindRenderer() const override;
  void Start() override;
  void OnStart(TrackEntry& entry) override { InvokeStart(entry); }
  void OnComplete(TrackEntry& entry) override;
  void OnEvent(TrackEntry& entry, const SkeletonEvent& event) override {
    InvokeEvent(entry, event);
  }
};

/// Switches a group of skeletons on a canvas between named states. It takes its default state when
/// it starts, and again whenever it is enabled. Without `stateNames` it uses its first child's.
class SpineUIControl : public StateController<SpineUIControlBase, SpineUI> {
 public:
  /// Nothing happens when the state is the current one. An unknown name is an error in the log.
  void SetState(const std::string& name);
  void SetStateIndex(int index);
  /// These always restart the state.
  void SetState(const std::string& name, bool loop);
  void SetStateIndex(int index, bool loop);

  /// -1, and an error in the log, when there is no such state.
  int GetStateIndex(const std::string& name) const;
  bool IsState(const std::string& name) const { return currentState == GetStateIndex(name); }

  /// Does nothing outside play mode.
  void ApplyState();
  void ApplyStateLooping(bool loop);

  void SetChildrenActive(bool active);
  void RefreshSkins();
  void BuildNames();

  static void Describe(Type<SpineUIControl>& type);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void Enter(int index);

  bool firstEnable_ = true;
};

}  // namespace tl
