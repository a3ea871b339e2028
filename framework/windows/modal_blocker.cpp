#include "framework/windows/modal_blocker.h"

#include <stdexcept>

#include "engine/core/describe.h"
#include "engine/scene/rect_transform.h"
#include "framework/windows/ruvo_window.h"

namespace tl {

REGISTER_TYPE(ModalBlocker, RuvoBehaviour);

void ModalBlocker::ShowBehind(const Ref<RuvoWindow>& window) {
  if (window) {
    if (!transform.As<RectTransform>()) throw std::invalid_argument(Path() + " has no rectangle");
    // Coming from the last place, the blocker takes the window's and pushes it up by one.
    transform->SetParent(window->transform->Parent());
    transform->SetSiblingIndex(std::numeric_limits<int>::max());
    transform->SetSiblingIndex(window->GetSiblingIndex());
  }
  gameObject->SetActive(true);
}

}  // namespace tl
