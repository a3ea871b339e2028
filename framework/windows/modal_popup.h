#pragma once

#include "framework/windows/callback_transition.h"

/// Shows one popup at a time.
namespace tl::ModalPopup {

bool IsShowing();

/// While another shows: nothing, unless `force` closes that one first. By the time `onClosed` runs
/// a new popup can be shown.
void Show(const Ref<CallbackTransition>& popup, bool force, UnityAction onClosed);
inline void Show(const Ref<CallbackTransition>& popup, UnityAction onClosed) {
  Show(popup, false, std::move(onClosed));
}

/// The popup's `onClosed` is not called.
void CloseCurrent();

}  // namespace tl::ModalPopup
