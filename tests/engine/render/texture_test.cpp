/*
 * Loads images that the tests write as resource files and checks the sprites and pixels that come
 * out, the errors and warnings that name a bad file, and when a texture has something new to send.
 * TakeChange runs through most of this: it hands over the pixels that are waiting, or nothing, and
 * what it has handed over does not come again.
 */
#include <unistd.h>

#include "engine/core/screen.h"
#include "engine/render/sprite.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

using Textures = EngineTest;

TEST_F(Textures, AnSvgGivesItsSizeBorderAndPivotAndCanBeRead) {
  WriteResource("a.svg", R"(<?xml version="1.0"?><svg viewBox="10 10 20 10" width='200px'
      height="100" data-border="1 2 3 4" data-pivot="0 1">
      <rect x="10" y="10" width="10" height="5" fill="#FF0000" opacity="0.5"/></svg>)");
  const auto sprite = Resources::Load<Sprite>("a");
  // 200 by 100 pixels become 2 by 1 units. The pivot 0 1 is the top left corner, so the sprite
  // hangs below its origin.
  EXPECT_EQ(sprite->Bounds(), (Rect{0, -1, 2, 1}));
  EXPECT_EQ(sprite->border, (Vector4{1, 2, 3, 4}));
  // The view box is drawn ten times as large, so the rect fills the left half of the upper half.
  // Rows count from the bottom: 75 is inside it and 25 is below. Red stays 255 at half opacity, so
  // colours are not multiplied by alpha.
  EXPECT_EQ(sprite->texture->GetPixel(50, 75).r, 255);
  EXPECT_NEAR(sprite->texture->GetPixelBilinear({0.25f, 0.75f}).a, 0.5f, 0.01f);
  EXPECT_EQ(sprite->texture->GetPixel(50, 25).a, 0);
}

TEST_F(Textures, LargeArtHasNoSeamsAtAnyScale) {
  WriteResource("sky.svg", R"svg(<svg width="1920" height="1080">
      <linearGradient id="g" x2="0" y2="1"><stop offset="0" stop-color="#000"/>
      <stop offset="1" stop-color="#fff"/></linearGradient>
      <rect width="100%" height="100%" fill="url(#g)"/></svg>)svg");
  // At 1001 wide the height works out at about 563.06, so the picture does not fall on whole
  // pixels.
  for (const int width : {1280, 1001}) {
    Screen::SetSize(width, 2000);
    // A new texture made from the source is drawn for the screen size just set.
    const Bitmap sky = Texture(*Resources::Load<Texture>("sky")->Source()).TakeChange()->pixels;
    EXPECT_EQ(sky.width, width);
    EXPECT_TRUE(sky.opaque);
    for (int row = 0; row < sky.height; ++row) {
      // Row 0 is the bottom, where the gradient is white. A seam between parts drawn separately
      // would stray from the even slope by more than 3.
      ASSERT_NEAR(sky.bytes[row * width * 4], 255 - 255 * row / sky.height, 3) << row;
    }
  }
}

TEST_F(Textures, ArtIsDrawnAgainAfterALargeResizeOnly) {
  WriteResource("a.svg", R"(<svg width="100" height="100"></svg>)");
  const auto texture = Resources::Load<Texture>("a");
  EXPECT_EQ(texture->TakeChange()->width, 100);
  Screen::SetSize(1900, 1070);
  EXPECT_FALSE(texture->TakeChange());

  Screen::SetSize(3840, 2160);
  std::optional<Texture::Change> change;
  // The new drawing is not there at once, so this asks up to 5000 times with a millisecond
  // between.
  for (int wait = 0; !change && wait < 5000; ++wait) {
    change = texture->TakeChange();
    usleep(1000);
  }
  // Twice the screen size gives twice the pixels, while Width still reports the 100 that the file
  // gives.
  EXPECT_EQ(change.value().width, 200);
  EXPECT_EQ(texture->Width(), 100);
}

TEST_F(Textures, WhatAnSvgCannotShowIsOneWarningThatNamesTheFile) {
  WriteResource("plain.svg", R"(<svg width="9" height="9"><rect width="9" height="9"/></svg>)");
  WriteResource("note.svg", R"svg(<svg width="1000" height="1000"><filter id="f"/>
      <text>Fair</text><text>winds</text><rect width="9" height="9" filter="url(#f)"/></svg>)svg");
  Resources::Load<Texture>("plain")->GetPixel(0, 0);
  EXPECT_TRUE(log.warnings.empty());

  Resources::Load<Texture>("note")->GetPixel(0, 0);  // drawn in several bands at once
  Resources::Load<Sprite>("note");
  // The two texts are named once, and loading the file again as a sprite adds no second warning.
  EXPECT_EQ(log.warnings,
            std::vector{folder + "/resources/note.svg is drawn without its <text>, <filter>"});
}

TEST_F(Textures, ABrokenImageIsAnErrorThatNamesIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"<html/>", "not an SVG"},
      {R"(<svg width="9" height="9"><rect)", "not closed"},
      {R"(<svg width="9></svg>)", "malformed"},
      {"<svg></svg>", "width and height"},
      {R"(<svg width="1e9" height="9"></svg>)", "width and height"},
      {R"(<svg width="100%" height="9"></svg>)", "width=\"100%\""},
      {R"(<svg width="9" height="9" data-border="5 0 5 0"></svg>)", "data-border"},
  };
  for (const auto& [text, complaint] : cases) {
    WriteResource("bad.svg", text);
    EXPECT_FALSE(Resources::Load<Sprite>("bad"));
    const std::string errors = TakeErrors();
    EXPECT_NE(errors.find("bad.svg"), errors.npos) << text;
    EXPECT_NE(errors.find(complaint), errors.npos) << errors;
  }

  // 60 bytes hold the PNG signature and the header with the size, 33 bytes together, but not the
  // whole image, so Load gives a texture whose pixels cannot be had.
  WriteResource("cut.png",
                ReadWholeFile(PROJECT_ROOT "/resources/art/effects/noise.png")->substr(0, 60));
  const auto cut = Resources::Load<Texture>("cut");
  EXPECT_FALSE(cut->TakeChange());
  EXPECT_NE(TakeErrors().find("cut.png"), std::string::npos);
  EXPECT_FALSE(cut->TakeChange());  // and is not reported again
}

TEST_F(Textures, OnlyTheWrittenRegionIsSentAgain) {
  Texture atlas(8, 8, TextureFormat::Coverage);
  // Taking the first change, the whole texture, leaves only the later writes to be sent.
  EXPECT_EQ(atlas.TakeChange()->pixels.width, 8);
  const std::uint8_t two[] = {7, 9};
  atlas.Write({1, 2, 2, 1}, two);
  atlas.Write({4, 3, 1, 2}, two);
  // Writes are held back until Apply.
  EXPECT_FALSE(atlas.TakeChange());
  atlas.Apply();
  const auto change = atlas.TakeChange();
  EXPECT_EQ(std::pair(change->x, change->y), std::pair(1, 2));
  // One rectangle around both writes is sent: x from 1 to 5 and y from 2 to 5, so 4 by 3 at one
  // byte per pixel, with zeros where nothing was written.
  EXPECT_EQ(change->pixels.bytes, (std::vector<std::uint8_t>{7, 9, 0, 0, 0, 0, 0, 7, 0, 0, 0, 9}));

  EXPECT_THROW(atlas.Write({7, 0, 2, 1}, two), std::out_of_range);
  EXPECT_THROW(atlas.Write({0, 0, 2, 2}, two), std::invalid_argument);
}

}  // namespace
}  // namespace tl
