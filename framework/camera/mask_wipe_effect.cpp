/*
 * Animates a wipe by clearing the alpha of a mask texture, one brush stamp at a time. `Setup`
 * makes the texture and loads the brush, and has to come before `Begin`, which starts the `Sweep`
 * coroutine. Each step stamps into the sweep's own pixel array, uploads all of it and waits a
 * frame.
 */
#include "framework/camera/mask_wipe_effect.h"

#include "engine/core/describe.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "framework/app/app_manager.h"

namespace tl {
namespace {

// All in pixels of the mask.
constexpr int kBrushSpan = 255;
// A stamp at x = 0 thus covers mask columns -64 to 190, and `ErasePixel` drops the negative ones.
constexpr int kBrushOffset = 64;  // from the brush's corner to the place of its stamp
constexpr int kRowStep = 100;
constexpr int kColumnStep = 16;
constexpr int kColumnsPerPass = 64;

}  // namespace

REGISTER_TYPE(MaskWipeEffect, RuvoBehaviour);

void MaskWipeEffect::Describe(Type<MaskWipeEffect>& type) {
  type.Method("Begin", &MaskWipeEffect::Begin).Method("StartSweep", &MaskWipeEffect::StartSweep);
}

void MaskWipeEffect::Start() {
  RuvoBehaviour::Start();
  Setup();
}

void MaskWipeEffect::Setup() {
  const Ref<GameObject> sheet = GameObject::Create("WipeMask");
  sheet->transform->SetParent(transform);
  const Ref<SpriteRenderer> renderer = sheet->AddComponent<SpriteRenderer>();
  renderer->sortingLayerName = "Overlay";

  maskTexture_ = MakeAsset<Texture>(kWidth, kHeight, TextureFormat::RGBA, true);
  brush_ = Resources::Load<Texture>("art/effects/wipe_brush");

  const AppManager& app = *AppManager::Instance();
  const Rect design{0, 0, app.designWidth, app.designHeight};
  renderer->sprite = Sprite::Create(maskTexture_, design, Vector2::kZero);
  sheet->AddComponent<SpriteMask>()->sprite = renderer->sprite;
}

void MaskWipeEffect::Begin() {
  maskTexture_->SetPixels(maskTexture_->GetPixels());
  maskTexture_->Apply();
  StartSweep();
}

void MaskWipeEffect::EraseBrush(std::span<Color32> pixels, int y, int x) const {
  const Texture& brush = *brush_;
  for (int row = 0; row < kBrushSpan; ++row) {
    for (int column = 0; column < kBrushSpan; ++column) {
      // Any alpha above 0 erases the pixel fully, so soft brush edges leave no half-clear rim.
      if (brush.GetPixel(column, row).a == 0) continue;
      ErasePixel(pixels, x + column - kBrushOffset, y + row - kBrushOffset);
    }
  }
}

void MaskWipeEffect::ErasePixel(std::span<Color32> pixels, int x, int y) {
  if (pixels.size() != std::size_t{kWidth} * kHeight) {
    throw std::invalid_argument("these are not the pixels of a wipe's mask");
  }
  // Pixels lie row by row: (10, 2) is at 10 + 2 × 1920 = 3850.
  if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) pixels[x + y * kWidth].a = 0;
}

Coroutine MaskWipeEffect::Sweep() {
  // Kept across frames, so that the holes of earlier stamps stay in each upload.
  std::vector<Color32> pixels = maskTexture_->GetPixels();
  // The frame that begins the wipe still shows the whole sheet.
  co_yield NextFrame{};
  int x = 0, y = 0, rowStep = kRowStep;
  // A pass moves x on by 64, in four steps of 16, so the 1920 columns take 30 passes.
  for (int limit = kColumnsPerPass; x < kWidth; limit += kColumnsPerPass, rowStep = -rowStep) {
    // Going up, y runs from 0 to 1000 and leaves at 1100; the next pass starts from that 1100 and
    // stops at 0. Either way makes 11 stamps.
    for (; rowStep > 0 ? y < kHeight : y > 0; y += rowStep) {
      EraseBrush(pixels, y, x);
      maskTexture_->SetPixels(pixels);
      maskTexture_->Apply();
      if (x < limit) x += kColumnStep;
      co_yield NextFrame{};
    }
    co_yield NextFrame{};  // the turn
  }
}

}  // namespace tl
