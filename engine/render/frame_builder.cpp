/*
 * Fills the draw list with a frame's passes, camera by camera, then the overlays. A camera's
 * shadow map comes before its own pass, and its depth texture is slipped in just ahead of that
 * pass. Its image effects then hand the picture from target to target, the last one to the screen.
 * Targets come from a pool that outlives the frame. `EndFrame` must wait until the list has been
 * drawn, as it empties the list and turns the used targets into spares.
 */
#include "engine/render/frame_builder.h"

#include <algorithm>
#include <tuple>

#include "engine/core/debug.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/active_list.h"

namespace tl {
namespace {

constexpr int kShadowMapSize = 1024;

/// What a camera sees, or without one the overlays, in drawing order.
std::vector<Drawable*> Sorted(const Camera* camera) {
  struct Entry {
    std::tuple<int, int, int, float> key;
    Drawable* drawable;
  };
  const Matrix4x4 view = camera ? camera->WorldToCamera() : Matrix4x4{};
  std::vector<Entry> entries;
  for (Drawable* drawable : ActiveList<Drawable>::All()) {
    // Skips overlays for a camera, and everything else without one.
    if (drawable->IsOverlay() == (camera != nullptr)) continue;
    if (camera && !drawable->IsSeenBy(*camera)) continue;
    const float distance = camera ? view.MultiplyPoint(drawable->SortingPosition()).z : 0;
    // Negated so that the farthest sorts first: distances 10 and 3 become -10 and -3. A NaN would
    // break the strict ordering that the sort requires.
    entries.push_back({{drawable->SortingLayerValue(), drawable->sortingOrder,
                        drawable->RenderQueue(), std::isnan(distance) ? 0 : -distance},
                       drawable});
  }
  // Stable, so equal keys keep the order of the active list.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.key < b.key; });

  std::vector<Drawable*> sorted;
  sorted.reserve(entries.size());
  for (const Entry& entry : entries) sorted.push_back(entry.drawable);
  return sorted;
}

// Disabled effects are dropped here, so a camera with none enabled draws straight to the screen.
std::vector<Ref<Behaviour>> ImageEffectsOf(const Camera& camera) {
  std::vector<Ref<Behaviour>> effects = camera.gameObject->GetComponents<Behaviour>();
  std::erase_if(effects, [](const Ref<Behaviour>& behaviour) {
    return !behaviour->Enabled() || !behaviour.As<IImageEffect>();
  });
  return effects;
}

}  // namespace

void FrameBuilder::AddCameras() {
  // A copy, so that sorting and erasing leave the active list alone.
  std::vector<Camera*> cameras = ActiveList<Camera>::All();
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  // Whatever a later camera clears away need not be drawn.
  const auto clears = [](const Camera* c) { return c->clearFlags == CameraClearFlags::SolidColor; };
  const auto last = std::find_if(cameras.rbegin(), cameras.rend(), clears);
  if (last == cameras.rend()) {
    list.BeginPass({.clearColor = Color::kBlack});
  } else {
    // `base()` points one past the camera found, so this keeps that camera. If the second of three
    // is the last to clear, only the first is erased.
    cameras.erase(cameras.begin(), last.base() - 1);
  }
  for (Camera* camera : cameras) {
    // Drawing an earlier camera runs components' code, which may have destroyed this one.
    if (camera->IsAlive()) AddCamera(*camera);
  }
}

void FrameBuilder::AddCamera(Camera& camera) {
  const int width = Screen::Width(), height = Screen::Height();
  const std::vector<Drawable*> seen = Sorted(&camera);
  const std::vector<Ref<Behaviour>> effects = ImageEffectsOf(camera);
  const Matrix4x4 view = camera.WorldToCamera(), projection = camera.Projection();

  DrawList::Pass pass{.viewProjection = projection * view};
  if (!effects.empty()) {
    pass.target = TakeTarget(width, height);
    pass.clearColor = Color::kClear;
  }
  if (camera.clearFlags == CameraClearFlags::SolidColor) {
    pass.clearColor = camera.backgroundColor.WithAlpha(1);
    // The pass clears only its own target, and a blit to the screen clears nothing, so the screen
    // needs a clear of its own.
    if (pass.target) list.BeginPass({.clearColor = pass.clearColor});
  }
  // Must come before this pass begins, because it begins and fills the shadow pass itself.
  if (const Light* light = Light::Current()) pass.properties = AddLighting(*light, seen);
  // Taken now, as `pass` is moved from on the next line.
  AssetRef<Texture> source = pass.target;
  list.BeginPass(std::move(pass));
  Draw(seen);

  effectInputs = {};
  if (!effects.empty() && camera.depthTextureMode != DepthTextureMode::None) {
    DrawList::Pass depth = DepthPass(width, height, view, projection, camera.farClipPlane);
    effectInputs.SetTexture("_CameraDepthNormalsTexture", depth.target);
    effectInputs.SetFloat("_Far", camera.farClipPlane);
    // Must come before the first effect: a blit begins a pass, and the camera's would no longer be
    // the present one.
    list.PrependPass(std::move(depth));
  }
  for (std::size_t i = 0; i < effects.size(); ++i) {
    // With three effects, the first two get a target each and the third gets none, the screen.
    const AssetRef<Texture> destination =
        i + 1 < effects.size() ? TakeTarget(width, height) : nullptr;
    try {
      effects[i].As<IImageEffect>()->OnRenderImage(source, destination);
    } catch (const std::exception& error) {
      Debug::LogException(error, camera);
      // Passes the picture on unchanged, so one failing effect does not lose it.
      Graphics::Blit(source, destination);
    }
    source = destination;
  }
}

MaterialPropertyBlock FrameBuilder::AddLighting(const Light& light,
                                                const std::vector<Drawable*>& seen) {
  const Quaternion rotation = light.transform->Rotation();
  const Vector3 direction = rotation * Vector3::kForward;
  MaterialPropertyBlock lighting;
  lighting.SetVector("_LightDirection", {direction.x, direction.y, direction.z, 0});
  lighting.SetColor("_LightColor", light.color * light.intensity);

  // Only renderers that this camera sees cast shadows in its picture.
  std::vector<Drawable*> casters = seen;
  std::erase_if(casters, [](const Drawable* drawable) {
    const auto* renderer = dynamic_cast<const Renderer*>(drawable);
    return !renderer || renderer->shadowCastingMode == ShadowCastingMode::Off;
  });
  const float range = light.shadowRange;
  // Written this way round, the test also turns away a NaN range.
  if (casters.empty() || !(range > 0)) return lighting;

  // Set back by the range, so the light's position is midway in the depth covered. A range of 10
  // covers 20 across and 20 deep, from 10 behind the light to 10 ahead.
  const Vector3 eye = light.transform->Position() - direction * range;
  const Matrix4x4 view = Matrix4x4::TRS(eye, rotation, Vector3::kOne).Inverse();
  const Matrix4x4 projection = Matrix4x4::Ortho(-range, range, -range, range, 0, 2 * range);
  const DrawList::Pass shadows =
      DepthPass(kShadowMapSize, kShadowMapSize, view, projection, 2 * range);
  lighting.SetTexture("_ShadowMap", shadows.target);
  lighting.SetMatrix("_ShadowMatrix", shadows.viewProjection);
  lighting.SetFloat("_HasShadows", 1);
  list.BeginPass(shadows);
  Draw(casters);
  return lighting;
}

// Only describes the pass. The caller begins it and draws into it, as for shadows, or prepends it
// to reuse the camera's batches.
DrawList::Pass FrameBuilder::DepthPass(int width, int height, const Matrix4x4& view,
                                       const Matrix4x4& projection, float far) {
  constexpr Color kFarAndFacing{0.5f, 0.5f, 1, 1};
  DrawList::Pass pass{.target = TakeTarget(width, height),
                      .viewProjection = projection * view,
                      .clearColor = kFarAndFacing,
                      .shader = Shader::Find("depth_normals")};
  pass.properties.SetMatrix("_View", view);
  pass.properties.SetFloat("_Far", far);
  return pass;
}

void FrameBuilder::AddOverlays() {
  Matrix4x4 pixels = Matrix4x4::Ortho(0, static_cast<float>(Screen::Width()), 0,
                                      static_cast<float>(Screen::Height()), -1, 1);
  pixels.m[10] = 0;  // z plays no part
  // Has no clear colour, so the overlays land on top of the cameras' picture.
  list.BeginPass({.viewProjection = pixels});
  Draw(Sorted(nullptr));
}

void FrameBuilder::Draw(const std::vector<Drawable*>& drawables) {
  for (Drawable* drawable : drawables) {
    // A drawable must also be an `Object`, or this cast throws.
    const auto& component = dynamic_cast<const Object&>(*drawable);
    if (component.IsAlive()) Guarded(component, [&] { drawable->Draw(list); });
  }
}

AssetRef<Texture> FrameBuilder::TakeTarget(int width, int height) {
  const auto spare = std::find_if(spareTargets_.begin(), spareTargets_.end(), [&](const auto& t) {
    return t->Width() == width && t->Height() == height;
  });
  if (spare == spareTargets_.end()) {
    return usedTargets_.emplace_back(Texture::CreateRenderTarget(width, height));
  }
  // Moving it to the used list keeps two takers in a frame from sharing a target. It is copied
  // before the erase, which invalidates the iterator.
  usedTargets_.push_back(*spare);
  spareTargets_.erase(spare);
  return usedTargets_.back();
}

void FrameBuilder::EndFrame() {
  list.Clear();
  effectInputs = {};
  // Spares not taken this frame are let go here, so after a change of screen size the old targets
  // last one more frame.
  spareTargets_ = std::exchange(usedTargets_, {});
}

}  // namespace tl
