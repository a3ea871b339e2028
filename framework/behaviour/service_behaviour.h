#pragma once

#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

/// The base of the services that `AppManager` lists and initialises in order.
class ServiceBehaviour : public RuvoBehaviour {
 public:
  void Init() { OnInit(); }

 protected:
  /// May come before the service's own `Awake`.
  virtual void OnInit() {}
};

}  // namespace tl
