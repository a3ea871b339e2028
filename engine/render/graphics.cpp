/*
 * Builds a frame in phases, cameras, overlays, then `OnGUI`, into one shared list that goes to the
 * device at the end. The phase decides who may add to the list from outside: `Blit` works only
 * among the cameras, `GuiList` only during `OnGUI`.
 */
#include "engine/render/graphics.h"

#include "engine/core/debug.h"
#include "engine/core/device.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/frame_builder.h"
#include "engine/render/graphics_device.h"
#include "engine/scene/behaviour_loop.h"

namespace tl {
namespace {

enum class Phase { Idle, Cameras, Overlays, Gui };

Static<FrameBuilder> builder;
Static<Phase> phase;
Static<int> drawnFrame{-1};

}  // namespace

void Graphics::Blit(const AssetRef<Texture>& source, const AssetRef<Texture>& destination,
                    const AssetRef<Material>& material, int pass) {
  if (*phase != Phase::Cameras) throw std::logic_error("only an image effect can blit");
  const int passCount = material && material->shader ? material->shader->passCount : 1;
  // With two passes, -1, 0 and 1 are accepted, -1 meaning both.
  if (pass < kAllPasses || pass >= passCount) {
    throw std::out_of_range(fmt::format("the shader has no pass {}", pass));
  }
  DrawList::Pass cover{.target = destination, .properties = builder->effectInputs};
  // A pooled target may still hold an older picture. The screen is not cleared, which keeps what
  // earlier cameras drew.
  if (destination) cover.clearColor = Color::kClear;
  builder->list.BeginPass(std::move(cover));
  for (int each = 0; each < passCount; ++each) {
    if (pass == kAllPasses || pass == each) builder->list.AddCover({source, material}, each);
  }
}

DrawList& Graphics::GuiList() {
  if (*phase != Phase::Gui) throw std::logic_error("immediate-mode drawing belongs in OnGUI");
  return builder->list;
}

Bitmap Graphics::ReadScreen(PixelRect region) {
  if (!region.FitsIn(Screen::Width(), Screen::Height())) {
    throw std::out_of_range(fmt::format("{} by {} pixels at ({}, {}) are not all on the screen",
                                        region.width, region.height, region.x, region.y));
  }
  // The last frame's picture is gone once the host has shown it.
  if (*drawnFrame != Time::FrameCount()) DrawFrame();
  return Device<GraphicsDevice>::Get().ReadScreen(region);
}

// The frame is marked as drawn first, so a `ReadScreen` from within it does not start it again.
void Graphics::DrawFrame() {
  *drawnFrame = Time::FrameCount();
  *phase = Phase::Cameras;
  builder->AddCameras();
  *phase = Phase::Overlays;
  builder->AddOverlays();
  *phase = Phase::Gui;
  BehaviourLoop::DrawGui();
  *phase = Phase::Idle;

  // Without a device the frame is still built, so `OnGUI` and the effects run all the same.
  if (GraphicsDevice* device = Device<GraphicsDevice>::Find()) device->Draw(builder->list);
  builder->EndFrame();
}

}  // namespace tl
