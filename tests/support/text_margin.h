#pragma once

#include <gtest/gtest.h>

#include "engine/text/text_block.h"

namespace tl {

/// The window's size by default, and the design's.
struct ScreenSize {
  int width, height;
};
inline constexpr ScreenSize kCheckedScreenSizes[] = {{1280, 720}, {1920, 1080}};

/// Whether a text fits its box as a player should see it: every glyph there, no word broken, no
/// line cut off, and across at least half of its size to spare, which centred lines share out.
testing::AssertionResult FitsWithAMargin(const TextBlock& text);

}  // namespace tl
