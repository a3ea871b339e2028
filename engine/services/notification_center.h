#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/static.h"

namespace tl {

struct NSNotification {
  std::string name;
  const void* object = nullptr;  // the sender
};

/// Carries the announcements of the phone's services to whoever observes their sender.
class NSNotificationCenter {
 public:
  using Observer = Listener<const NSNotification&>;

  static NSNotificationCenter& DefaultCenter() {
    static Static<NSNotificationCenter> center;
    return *center;
  }

  /// For the rest of the run, and for every notification of that sender.
  void AddObserver(const Observer& observer, const void* sender) {
    posted_.Add([observer, sender](const NSNotification& notification) {
      if (notification.object == sender) observer(notification);
    });
  }

  void Post(const NSNotification& notification) const { posted_.Raise(notification); }

 private:
  Event<const NSNotification&> posted_;
};

}  // namespace tl
