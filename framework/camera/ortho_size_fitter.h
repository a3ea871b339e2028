#pragma once

#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

class Camera;

/// Sizes its object's camera so that the design's width or its height fills the screen.
class OrthoSizeFitter : public RuvoBehaviour {
 public:
  float designWidth = 1920;  // pixels, of which 100 make a unit
  float designHeight = 1080;
  /// It fits at its start, and after that only when this is set.
  bool refitRequested = false;
  /// Wide screens fit the height and the others the width; when false, the reverse.
  bool fitHeightWhenWide = true;

  /// Width over height.
  static float ScreenAspect();
  /// Noticeably wider than 16:9.
  static bool IsWideScreen();

  void Fit();
  void RefitIfRequested();

  /// The orthographic size that the last fit set.
  float Size() const { return size; }
  bool HasSize() const { return size > 0; }

  static void Describe(Type<OrthoSizeFitter>& type);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override { RefitIfRequested(); }

 private:
  Ref<Camera> camera_;
  float size = 0;
};

}  // namespace tl
