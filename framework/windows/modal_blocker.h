#pragma once

#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

class RuvoWindow;

/// The layer behind a modal window that keeps the pointer from what lies below.
class ModalBlocker : public RuvoBehaviour {
 public:
  /// Without a window it is shown where it is.
  void ShowBehind(const Ref<RuvoWindow>& window);
  void Hide() { gameObject->SetActive(false); }
};

}  // namespace tl
