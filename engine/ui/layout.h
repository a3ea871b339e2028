#pragma once

#include "engine/core/named_enum.h"
#include "engine/ui/axis.h"
#include "engine/ui/ui_behaviour.h"

namespace tl {

/// The base of components that set rectangles. They work once a frame, after the scripts.
class LayoutController : public UIBehaviour {
 public:
  /// Widths first, as a text's height depends on its width.
  static void RebuildAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Called for children before their parents: sizes the object's own rectangle.
  virtual void FitSelf(Axis) {}
  /// Called for parents before their children.
  virtual void PlaceChildren(Axis) {}

  /// The most that an enabled `ILayoutElement` of the object asks for; with none, its size.
  static float PreferredSize(const RectTransform& rect, Axis axis);
  static void Resize(RectTransform& rect, Axis axis, float size);
};

NAMED_ENUM(FitMode, Unconstrained, PreferredSize);

/// Gives its rectangle the size that its text, image or layout group prefers.
class ContentSizeFitter : public LayoutController {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  static void Describe(Type<ContentSizeFitter>& type);

 protected:
  void FitSelf(Axis axis) override;
};

}  // namespace tl
