#pragma once

#include "engine/core/named_enum.h"
#include "engine/render/drawable.h"
#include "engine/ui/ui_behaviour.h"

namespace tl {

/// On an overlay, world positions are screen pixels. A camera canvas without a camera is one.
NAMED_ENUM(RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace);

/// Draws the graphics on and below its object, parents before children. Unless it is in world
/// space, a root canvas keeps its rectangle over the whole screen. A nested one follows its root.
class Canvas : public UIBehaviour, public Drawable {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 10;  // in front of that camera
  /// A nested canvas is sorted by its own layer and order, and leaves the masks above it.
  bool overrideSorting = false;

  const Canvas& RootCanvas() const;
  bool IsRootCanvas() const { return &RootCanvas() == this; }
  /// The canvas whose place in the drawing order this one shares.
  const Canvas& SortingCanvas() const;
  bool IsDrawnWithParent() const { return Enabled() && !overrideSorting; }
  /// False while it, or a canvas above it, is disabled.
  bool IsShown() const;

  /// The camera that pointers look through; none on an overlay.
  Ref<Camera> EventCamera() const;
  /// Screen pixels to one unit of the root canvas.
  float ScaleFactor() const;

  /// The screen pixels that a rectangle on some canvas spans.
  static Rect ScreenRectOf(const RectTransform& rect);

  /// Fits a root canvas to the screen now. That also happens as it is enabled and in every frame.
  void Fit();
  static void FitAll();
  /// Fits every canvas and runs every layout now, for code that needs the sizes before the frame's
  /// own pass.
  static void ForceUpdateCanvases();

  bool IsOverlay() const override;
  bool IsSeenBy(const Camera& camera) const override;
  Vector3 SortingPosition() const override { return transform->Position(); }
  void Draw(DrawList& list) override;

  static void Describe(Type<Canvas>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Canvas> ParentCanvas() const;
};

}  // namespace tl
