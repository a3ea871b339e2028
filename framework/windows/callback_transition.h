#pragma once

#include "engine/core/listener.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

/// The base of things that are played with a callback and call it when they complete.
class CallbackTransition : public RuvoBehaviour {
 public:
  UnityAction callback;

  void Play(UnityAction onComplete);
  /// The callback stays stored.
  void Complete();
  /// Drops the callback; `Interrupt` keeps it.
  void Stop();
  void Interrupt() { OnStop(); }

  static void Describe(Type<CallbackTransition>& type);

 protected:
  virtual void OnPlay() = 0;
  virtual void OnStop() = 0;
  virtual void OnComplete() {}
};

}  // namespace tl
