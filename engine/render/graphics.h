#pragma once

#include "engine/render/draw_list.h"

namespace tl {

/// A behaviour beside a camera that reworks the camera's picture. Several run in their order on the
/// object. Each must blit to `destination`, which is none for the screen.
class IImageEffect {
 public:
  virtual ~IImageEffect() = default;
  virtual void OnRenderImage(const AssetRef<Texture>& source,
                             const AssetRef<Texture>& destination) = 0;
};

/// Draws the frame: the cameras with their image effects, the overlays, then `OnGUI`.
namespace Graphics {

inline constexpr int kAllPasses = -1;

/// For an image effect: draws `source` over all of `destination`, through the material as it is
/// now. Throws for a pass that the shader does not have.
void Blit(const AssetRef<Texture>& source, const AssetRef<Texture>& destination,
          const AssetRef<Material>& material = {}, int pass = kAllPasses);

/// For `OnGUI`: draws on top of everything, in screen pixels. Throws at any other time.
DrawList& GuiList();

/// RGBA pixels of the screen as this frame draws it. Throws for a region beyond the screen.
Bitmap ReadScreen(PixelRect region);

/// The frame loop calls it.
void DrawFrame();

}  // namespace Graphics
}  // namespace tl
