#pragma once

#include <iosfwd>

#include "engine/core/color.h"
#include "tests/support/engine_test.h"

namespace tl {

class GlesDevice;
class SdlWindow;

/// An `EngineTest` that really draws, on a screen that nobody sees. Step a frame, then look.
///
///     struct DoorTest : PixelTest { DoorTest() : PixelTest(480, 270) {} };
///     EXPECT_TRUE(Shows(240, 135, Color::kRed));
class PixelTest : public EngineTest {
 protected:
  explicit PixelTest(int width = 960, int height = 540);
  ~PixelTest() override;
  void ProvideDevices() override;

  /// From the lower-left corner.
  Color32 Pixel(int x, int y);
  /// Whether red, green and blue are each within `tolerance` of 255ths.
  testing::AssertionResult Shows(int x, int y, Color expected, int tolerance = 3);

  /// The whole screen, for a person to look at.
  void SavePng(const std::string& file);

 private:
  int width_, height_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<GlesDevice> device_;
};

void PrintTo(Color32 color, std::ostream* out);

}  // namespace tl
