#pragma once

#include "engine/core/unity_event.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

/// The base of the animations that a panel opens and closes with. A subclass calls
/// `NotifyFinished` exactly once for each play that is not stopped.
class TransitionPlayer : public RuvoBehaviour {
 public:
  using FinishedHandler = Listener<>;

  Event<> Finished;
  UnityEvent onFinished;

  void Play(bool forward) { OnPlay(forward); }
  /// Halts the animation where it is, without reporting an end.
  void Stop() { OnStop(); }
  void NotifyFinished();

  void AddOnFinished(const UnityAction& listener) { onFinished.Add(listener); }
  void RemoveOnFinished(const UnityAction& listener) { onFinished.Remove(listener); }

  static void Describe(Type<TransitionPlayer>& type);

 protected:
  virtual void OnPlay(bool /*forward*/) {}
  virtual void OnStop() {}
};

}  // namespace tl
