#pragma once

#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

/// It mends a fault: without it, a tap lands on a window that is still opening or closing.
/// It takes every tap while the panel that it lies on opens or closes. The second half of a double
/// tap then presses no button that the player has not seen yet, and overturns no answer.
class TransitionShield : public RuvoBehaviour {
 protected:
  void Awake() override;

 private:
  void Raise() { gameObject->SetActive(true); }
  void Lower() { gameObject->SetActive(false); }
};

}  // namespace tl
