/*
 * Draws through a GLES device on an offscreen window and reads the pixels back to judge them.
 * ProvideDevices lets the base class provide its headless set, then puts the real graphics device
 * over the null one. The pixel checks and the saved picture both go through Graphics::ReadScreen,
 * whose rows run from the bottom up.
 */
#include "tests/support/pixel_test.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <cstring>

#include "engine/core/device.h"
#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "platform/gles/gles_device.h"
#include "platform/sdl/sdl_surface.h"
#include "platform/sdl/sdl_window.h"
#include "tests/support/driver_libraries.h"

namespace tl {

PixelTest::PixelTest(int width, int height)
    : width_(width),
      height_(height),
      window_(std::make_unique<SdlWindow>(SdlWindow::Options{
          .title = "test", .width = width, .height = height, .videoDriver = "offscreen"})),
      device_(std::make_unique<GlesDevice>()) {
  // Only libraries loaded by now are pinned, so this follows the making of the window and the
  // device.
  PinDriverLibraries();
}

// The run belongs to the base class and would outlive this class's window and device, so it must
// be gone before they are.
PixelTest::~PixelTest() { run.reset(); }

void PixelTest::ProvideDevices() {
  EngineTest::ProvideDevices();
  Device<GraphicsDevice>::Provide(*device_);
  Screen::SetSize(width_, height_);
}

Color32 PixelTest::Pixel(int x, int y) {
  const std::vector<std::uint8_t> rgba = Graphics::ReadScreen({x, y, 1, 1}).bytes;
  return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

testing::AssertionResult PixelTest::Shows(int x, int y, Color expected, int tolerance) {
  const Color32 seen = Pixel(x, y), wanted = Color32::From(expected);
  // The tolerance itself still passes: with 3, a channel of 252 matches 255 and 251 does not.
  const auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
  return testing::AssertionResult(near(seen.r, wanted.r) && near(seen.g, wanted.g) &&
                                  near(seen.b, wanted.b))
         << fmt::format("({}, {}) is {}, against {}", x, y, testing::PrintToString(seen),
                        testing::PrintToString(wanted));
}

void PixelTest::SavePng(const std::string& file) {
  const Bitmap screen = Graphics::ReadScreen({0, 0, Screen::Width(), Screen::Height()});
  const SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_RGBA32));
  const std::size_t rowSize = std::size_t{4} * screen.width;
  // A surface starts at the top, so the rows are turned over: at height 540, row 0 takes row 539
  // of the screen. They go one by one because the pitch may be wider than a row.
  for (int row = 0; row < screen.height; ++row) {
    std::memcpy(static_cast<char*>(surface->pixels) + row * surface->pitch,
                &screen.bytes[(screen.height - 1 - row) * rowSize], rowSize);
  }
  EXPECT_EQ(IMG_SavePNG(surface.get(), file.c_str()), 0) << file << ": " << SDL_GetError();
}

// GoogleTest finds this by the argument's namespace; opaque red prints as #FF0000FF.
void PrintTo(Color32 color, std::ostream* out) {
  *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

}  // namespace tl
