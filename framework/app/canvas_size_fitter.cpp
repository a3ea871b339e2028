/*
 * Copies the canvas's size once, leaves an object without a RectTransform alone, and needs the
 * application manager to exist by then.
 */
#include "framework/app/canvas_size_fitter.h"

#include "engine/core/describe.h"
#include "engine/scene/rect_transform.h"
#include "framework/app/app_manager.h"

namespace tl {

REGISTER_TYPE(CanvasSizeFitter, MonoBehaviour);

void CanvasSizeFitter::Fit() {
  if (const auto rect = transform.As<RectTransform>()) {
    rect->SetSizeDelta(AppManager::Instance()->CanvasRect()->SizeDelta());
  }
}

}  // namespace tl
