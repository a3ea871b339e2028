/*
 * Fits objects to the canvas, the screen or a board of tiles. The rectangle fitter can repeat its
 * work each frame, the scale fitter acts when enabled, and the tile sizer acts once at its start.
 * They share no state, and each writes straight to its own transform or to the objects it refers
 * to.
 */
#include "uikit/widgets/fitters.h"

#include "engine/core/describe.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_transform.h"
#include "framework/app/app_manager.h"
#include "framework/camera/camera_service.h"
#include "framework/camera/ortho_size_fitter.h"

namespace tl {

REGISTER_TYPE(RectSizeFitter, RuvoBehaviour);
REGISTER_TYPE(ScreenScaleFitter, RuvoBehaviour);
REGISTER_TYPE(TiledSpriteSizer, RuvoBehaviour);

void RectSizeFitter::Describe(Type<RectSizeFitter>& type) {
  type.Field("fitMode", &RectSizeFitter::fitMode)
      .Field("sizeMargin", &RectSizeFitter::sizeMargin)
      .Method("Fit", &RectSizeFitter::Fit);
}

void RectSizeFitter::OnEnable() {
  RuvoBehaviour::OnEnable();
  // Each callback tests for its own mode, so a fitter acts in just one of the three, and a number
  // outside them leaves Fit to explicit calls.
  if (fitMode == kOnEnable) Fit();
}

void RectSizeFitter::Start() {
  RuvoBehaviour::Start();
  if (fitMode == kOnStart) Fit();
}

void RectSizeFitter::Update() {
  if (fitMode == kEveryFrame) Fit();
}

void RectSizeFitter::Fit() {
  if (!AppManager::Instance()) return;
  const Vector2 size = AppManager::Instance()->CanvasRect()->SizeDelta() + sizeMargin;
  const auto rect = transform.As<RectTransform>();
  // In the mode that runs each frame the size seldom differs, and the test spares a needless
  // write.
  if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
}

void ScreenScaleFitter::Describe(Type<ScreenScaleFitter>& type) {
  type.Field("referenceHeight", &ScreenScaleFitter::referenceHeight)
      .Field("referenceWidth", &ScreenScaleFitter::referenceWidth);
}

void ScreenScaleFitter::OnEnable() {
  RuvoBehaviour::OnEnable();
  // The reference aspect is 2340 / 1080, about 2.17. A screen of 2.4 gives a stretch of about
  // 1.11, while one of 1.78 gives about 0.82 and is left alone.
  const float stretch = OrthoSizeFitter::ScreenAspect() / (referenceWidth / referenceHeight);
  // The scale is set, not multiplied, so enabling the object again does not add to it. Any earlier
  // y and z scale is replaced by 1.
  if (stretch > 1) transform->SetLocalScale({stretch, 1, 1});
}

void TiledSpriteSizer::Describe(Type<TiledSpriteSizer>& type) {
  type.Field("tileWidth", &TiledSpriteSizer::tileWidth)
      .Field("tileHeight", &TiledSpriteSizer::tileHeight)
      .Field("tiledRenderer", &TiledSpriteSizer::tiledRenderer)
      .Field("leftObject", &TiledSpriteSizer::leftObject)
      .Field("rightObject", &TiledSpriteSizer::rightObject);
}

void TiledSpriteSizer::Start() {
  RuvoBehaviour::Start();
  if (!tiledRenderer) return;
  tiledRenderer->drawMode = SpriteDrawMode::Tiled;
  tiledRenderer->size = {tileWidth, tileHeight};
  // The board is taken to start at the origin, so half its size is its middle: (6, 4.5) for 12 by
  // 9.
  CameraService::CenterOn(tiledRenderer->size / 2);
  // Half a unit outside the left edge and halfway up, relative to the object's parent.
  leftObject->SetLocalPosition({-0.5f, tileHeight / 2, 1});
  rightObject->SetLocalPosition({tileWidth, tileHeight / 2 - 0.5f, 1});
}

}  // namespace tl
