/*
 * Draws canvases into a draw list and keeps root canvases fitted to the screen. An enabled canvas
 * lists itself as a `Drawable`, but `Draw` does nothing for one that sorts with a parent.
 * Otherwise it walks down the hierarchy, handing alpha and mask depth from parent to child and
 * taking plain nested canvases along. Mode, camera and scale are read from the root canvas, found
 * by climbing through the parents.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/active_list.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform_utility.h"

namespace tl {
namespace {

void DrawBranch(DrawList& list, const GameObject& object, float alpha, int maskDepth);

/// `alpha` includes the object's own group.
void DrawObject(DrawList& list, const GameObject& object, float alpha, int maskDepth) {
  // Ends the whole branch: alphas further down are multiplied by at most 1, so nothing under it
  // could show.
  if (alpha <= 0) return;
  const Ref<Mask> mask = GetEnabled<Mask>(object);
  const Ref<Graphic> graphic = GetEnabled<Graphic>(object);
  if (graphic && (!mask || mask->showMaskGraphic)) {
    Guarded(*graphic, [&] { graphic->Draw(list, alpha, graphic->GetModifiedStencil(maskDepth)); });
  }

  // Past the limit the children are still drawn, clipped by the outer masks alone.
  const bool clips = mask && maskDepth < Mask::kMaxDepth;
  if (mask && !clips) Debug::LogError("{}: masks nest {} deep at most", object.Path(), maskDepth);
  if (clips) mask->Open(list, maskDepth);
  // By index, as a mesh effect may add objects while it is drawn.
  const std::vector<Transform*>& children = object.transform->Children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    // Children of a mask at depth 0 are drawn at depth 1. `Close` gets the same depth as `Open`,
    // and only after the last child.
    DrawBranch(list, *children[i]->gameObject, alpha, clips ? maskDepth + 1 : maskDepth);
  }
  if (clips) mask->Close(list, maskDepth);
}

void DrawBranch(DrawList& list, const GameObject& object, float alpha, int maskDepth) {
  if (!object.ActiveSelf()) return;
  const Ref<Canvas> canvas = object.GetComponent<Canvas>();
  // A disabled canvas hides its branch here, while an enabled one that overrides sorting is drawn
  // by its own `Draw`.
  if (canvas && !canvas->IsDrawnWithParent()) return;
  const Ref<CanvasGroup> group = GetEnabled<CanvasGroup>(object);
  DrawObject(list, object, group ? alpha * Mathf::Clamp01(group->alpha) : alpha, maskDepth);
}

/// Leaves alone what is already so: every change makes the whole hierarchy find its place anew.
void Put(RectTransform& rect, Vector2 size, Vector3 position, Quaternion rotation, float scale) {
  const Vector3 scales = Vector3::kOne * scale;
  if (rect.GetRect().Size() != size) rect.SetSize(size);
  if (rect.LocalScale().x != scale || rect.LocalScale() != scales) rect.SetLocalScale(scales);
  if (rect.Rotation() != rotation) rect.SetRotation(rotation);
  if (rect.Position() != position) rect.SetPosition(position);
}

}  // namespace

REGISTER_TYPE(Canvas, UIBehaviour);

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("renderMode", &Canvas::renderMode)
      .Field("worldCamera", &Canvas::worldCamera)
      .Field("planeDistance", &Canvas::planeDistance)
      .Field("overrideSorting", &Canvas::overrideSorting)
      .Field("sortingLayerName", &Canvas::sortingLayerName)
      .Field("sortingOrder", &Canvas::sortingOrder);
}

const Canvas& Canvas::RootCanvas() const {
  const Ref<Canvas> parent = ParentCanvas();
  return parent ? parent->RootCanvas() : *this;
}

// A plain canvas inside an overriding one sorts with that one, not with the root.
const Canvas& Canvas::SortingCanvas() const {
  const Ref<Canvas> parent = ParentCanvas();
  return parent && !overrideSorting ? parent->SortingCanvas() : *this;
}

bool Canvas::IsShown() const {
  const Ref<Canvas> parent = ParentCanvas();
  return Enabled() && (!parent || parent->IsShown());
}

Ref<Camera> Canvas::EventCamera() const {
  const Canvas& root = RootCanvas();
  if (root.IsOverlay()) return nullptr;
  // Only a world space root can lack a camera here, since a camera canvas without one counts as an
  // overlay.
  return root.worldCamera ? root.worldCamera : Camera::Main();
}

float Canvas::ScaleFactor() const {
  const auto scaler = GetEnabled<CanvasScaler>(*RootCanvas().gameObject);
  return scaler ? scaler->ScaleFactor() : 1;
}

Rect Canvas::ScreenRectOf(const RectTransform& rect) {
  const Ref<Canvas> canvas = rect.gameObject->GetComponentInParent<Canvas>();
  const Ref<Camera> camera = canvas ? canvas->EventCamera() : nullptr;
  // Inverted at first, so that the first corner sets both. A rotated rectangle yields the upright
  // box around it.
  Vector2 low{INFINITY, INFINITY}, high = -low;
  for (const Vector3 corner : rect.WorldCorners()) {
    const Vector2 point = RectTransformUtility::WorldToScreenPoint(camera, corner);
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return Rect::FromEdges(low.x, low.y, high.x, high.y);
}

void Canvas::Fit() {
  if (renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
  RectTransform& rect = *GetRectTransform();
  const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
  // A 3840 by 2160 screen at factor 2 gives an overlay of 1920 by 1080 units, scaled by 2, with a
  // central pivot at pixel (1920, 1080).
  const Vector2 size = screen / ScaleFactor();
  const Vector2 pivot = Scale(screen, rect.Pivot());
  if (IsOverlay()) return Put(rect, size, pivot, {}, ScaleFactor());

  // Set for certain: this is a root canvas, not in world space and not an overlay.
  const Camera& camera = *worldCamera;
  const float viewHeight = Distance(camera.ViewportToWorldPoint({0, 0, planeDistance}),
                                    camera.ViewportToWorldPoint({0, 1, planeDistance}));
  // The scale is the world units that one canvas unit takes at that distance: a view 10.8 high
  // over 1080 units gives 0.01.
  Put(rect, size, camera.ScreenToWorldPoint({pivot, planeDistance}), camera.transform->Rotation(),
      viewHeight / size.y);
}

void Canvas::FitAll() {
  for (Canvas* canvas : ActiveList<Canvas>::All()) Guarded(*canvas, [&] { canvas->Fit(); });
}

void Canvas::ForceUpdateCanvases() {
  FitAll();
  LayoutController::RebuildAll();
}

bool Canvas::IsOverlay() const {
  const Canvas& root = RootCanvas();
  return root.renderMode == RenderMode::ScreenSpaceOverlay ||
         (root.renderMode == RenderMode::ScreenSpaceCamera && !root.worldCamera);
}

bool Canvas::IsSeenBy(const Camera& camera) const {
  const Canvas& root = RootCanvas();
  return root.renderMode == RenderMode::WorldSpace ? camera.Sees(*gameObject)
                                                   : root.worldCamera.Get() == &camera;
}

void Canvas::Draw(DrawList& list) {
  if (&SortingCanvas() != this || !IsShown()) return;
  // The alpha includes the groups above this canvas, but the mask depth starts at 0, so masks
  // above do not clip it.
  DrawObject(list, *gameObject, CanvasGroup::AlphaAt(*transform), 0);
}

void Canvas::OnEnable() {
  Fit();
  ActiveList<Canvas>::Add(this);
  ActiveList<Drawable>::Add(this);
}

void Canvas::OnDisable() {
  ActiveList<Canvas>::Remove(this);
  ActiveList<Drawable>::Remove(this);
}

Ref<Canvas> Canvas::ParentCanvas() const {
  const Ref<Transform> parent = transform->Parent();
  // Starts one level up, or a canvas would find itself and the recursions above would not end.
  return parent ? parent->gameObject->GetComponentInParent<Canvas>() : nullptr;
}

}  // namespace tl
