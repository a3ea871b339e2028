/*
 * Tracks the one popup on show in `current`, which its completion or `CloseCurrent` empties.
 */
#include "framework/windows/modal_popup.h"

#include "engine/core/static.h"

namespace tl::ModalPopup {

namespace {

Static<Ref<CallbackTransition>> current;

}  // namespace

bool IsShowing() { return static_cast<bool>(*current); }

void Show(const Ref<CallbackTransition>& popup, bool force, UnityAction onClosed) {
  if (IsShowing() && !force) return;
  CloseCurrent();
  *current = popup;
  // `current` is set already, because `Play` may complete the popup at once and must then leave
  // `current` empty.
  popup->Play([onClosed = std::move(onClosed)] {
    *current = nullptr;
    onClosed();
  });
}

void CloseCurrent() {
  if (IsShowing()) current->Stop();
  *current = nullptr;
}

}  // namespace tl::ModalPopup
