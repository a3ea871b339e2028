#pragma once

#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

class SpriteRenderer;

/// Sizes its rectangle like the application's canvas.
class RectSizeFitter : public RuvoBehaviour {
 public:
  static constexpr int kOnStart = 0, kOnEnable = 1, kEveryFrame = 2;

  int fitMode = kEveryFrame;
  Vector2 sizeMargin;

  /// Nothing without an application manager.
  void Fit();

  static void Describe(Type<RectSizeFitter>& type);

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
};

/// Whenever it is enabled, stretches its object sideways on a screen wider than the reference.
class ScreenScaleFitter : public RuvoBehaviour {
 public:
  float referenceHeight = 1080;
  float referenceWidth = 2340;

  static void Describe(Type<ScreenScaleFitter>& type);

 protected:
  void OnEnable() override;
};

/// At its start, tiles a sprite over a board, centres the camera on it, and puts an object at the
/// middle of either side.
class TiledSpriteSizer : public RuvoBehaviour {
 public:
  float tileWidth = 12;  // cells
  float tileHeight = 9;
  Ref<SpriteRenderer> tiledRenderer;
  Ref<Transform> leftObject, rightObject;

  static void Describe(Type<TiledSpriteSizer>& type);

 protected:
  void Start() override;
};

}  // namespace tl
