#pragma once

#include "engine/core/unity_event.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

/// A behaviour with two notification channels, each an event for code and one for scene files.
class DualEventBehaviour : public RuvoBehaviour {
 public:
  using Handler = Listener<>;

  Event<> FirstRaised;
  Event<> SecondRaised;
  UnityEvent onFirst;
  UnityEvent onSecond;

  void Apply(const Argument& value = {}) { OnApply(value); }

  /// `kind` 0 is `onFirst` and 1 is `onSecond`; any other is ignored.
  void AddListener(const UnityAction& listener, int kind);
  void RemoveListener(const UnityAction& listener, int kind);
  void AddFirstListener(const UnityAction& listener) { onFirst.Add(listener); }
  /// `FirstRaised` and `SecondRaised` keep their handlers.
  void RemoveAllListeners();

  void RaiseFirst();
  void RaiseSecond();

  static void Describe(Type<DualEventBehaviour>& type);

 protected:
  virtual void OnApply(const Argument& /*value*/) {}

 private:
  UnityEvent* Channel(int kind);
};

}  // namespace tl
