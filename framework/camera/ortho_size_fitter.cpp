/*
 * Sizes an orthographic camera so that either the design height or the design width exactly fills
 * the screen. `Awake` finds the camera, `Start` makes the first fit, and later fits come from
 * direct calls or from the request flag.
 */
#include "framework/camera/ortho_size_fitter.h"

#include "engine/core/describe.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"

namespace tl {

REGISTER_TYPE(OrthoSizeFitter, RuvoBehaviour);

namespace {

constexpr float kWideAspect = 1.86f;
constexpr float kUnitsPerPixel = 0.01f;

}  // namespace

void OrthoSizeFitter::Describe(Type<OrthoSizeFitter>& type) {
  type.Field("designWidth", &OrthoSizeFitter::designWidth)
      .Field("designHeight", &OrthoSizeFitter::designHeight)
      .Field("refitRequested", &OrthoSizeFitter::refitRequested)
      .Field("fitHeightWhenWide", &OrthoSizeFitter::fitHeightWhenWide)
      .Method("Fit", &OrthoSizeFitter::Fit);
}

float OrthoSizeFitter::ScreenAspect() {
  return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

bool OrthoSizeFitter::IsWideScreen() { return ScreenAspect() > kWideAspect; }

void OrthoSizeFitter::Awake() {
  RuvoBehaviour::Awake();
  camera_ = GetComponent<Camera>();
}

void OrthoSizeFitter::Start() {
  RuvoBehaviour::Start();
  Fit();
}

void OrthoSizeFitter::Fit() {
  // With the flag set, wide screens fit the height and others the width; with it clear, the two
  // swap.
  const bool fitHeight = IsWideScreen() == fitHeightWhenWide;
  // A design of 1280 by 720 on a 4:3 screen, fitted by width, shows 960 pixels of height, for a
  // size of 4.8; fitted by height, 3.6.
  const float visibleHeight = fitHeight ? designHeight : designWidth / ScreenAspect();
  camera_->orthographicSize = visibleHeight / 2 * kUnitsPerPixel;
  size = camera_->orthographicSize;
}

void OrthoSizeFitter::RefitIfRequested() {
  // The flag is cleared as it is read, so one request gives one fit.
  if (std::exchange(refitRequested, false)) Fit();
}

}  // namespace tl
