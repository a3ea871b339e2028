/*
 * Builds geometry from hand-made rows of characters and judges the glyph atlas by how often the
 * face had to supply an outline. Row places the characters directly, so no layout rules or
 * installed fonts take part, and TextGeometry::Of then looks each glyph up or has it built. The
 * atlas is shared by all texts, so the tests use fresh code points wherever a glyph must be new.
 */
#include "engine/text/glyph_atlas.h"
#include "engine/render/texture.h"
#include "engine/text/font_device.h"
#include "engine/text/text_geometry.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

/// Draws every character that it has as a square, and counts the outlines that it is asked for.
class SquareFace final : public Typeface {
 public:
  static constexpr char32_t kFirstLacking = 0x10000;

  int outlines = 0;

  // Everything from U+10000 on is lacking, so a row that starts there holds no character of the
  // face's own.
  bool Has(char32_t character) override { return character < kFirstLacking; }
  float Advance(char32_t) override { return 1; }
  float Kerning(char32_t, char32_t) override { return 0; }
  std::vector<OutlineSegment> Outline(char32_t) override {
    ++outlines;
    const Vector2 corners[] = {{0.1f, 0}, {0.1f, 0.8f}, {0.9f, 0.8f}, {0.9f, 0}};
    std::vector<OutlineSegment> square;
    for (int i = 0; i < 4; ++i) square.push_back({corners[i], corners[(i + 1) % 4]});
    return square;
  }
};

/// So many characters in a row, from `first` on.
TextLayout Row(SquareFace& face, char32_t first, int count) {
  // The layout points to the face without owning it, so the face must outlive it. Pens stand 12
  // apart, which is the size times the face's advance of 1.
  TextLayout layout;
  for (int i = 0; i < count; ++i) {
    PlacedCharacter& c = layout.characters.emplace_back();
    c.code = first + static_cast<char32_t>(i);
    c.face = &face;
    c.pen = {static_cast<float>(i) * 12, 0};
    c.size = 12;
  }
  return layout;
}

using GlyphAtlasTest = EngineTest;

TEST_F(GlyphAtlasTest, EachGlyphIsBuiltOnceForEveryTextThatShowsIt) {
  SquareFace face;
  int built = 0;
  for (const int count : {10, 3000}) {  // within a page, and more than a page holds
    // The running total is also the offset of the next row: the second begins ten characters on,
    // so none of its 3000 glyphs exists yet.
    const char32_t first = U'\u4E00' + static_cast<char32_t>(built);
    const TextLayout row = Row(face, first, count);
    TextGeometry::Of(row, Color::kBlack);
    EXPECT_EQ(face.outlines, built += count);
    TextGeometry::Of(row, Color::kBlack);
    TextGeometry::Of(Row(face, first, count / 2), Color::kBlack);
    EXPECT_EQ(face.outlines, built) << count;
  }
}

TEST_F(GlyphAtlasTest, EveryCharacterThatAFaceLacksSharesOneBox) {
  SquareFace face;
  const TextGeometry text = TextGeometry::Of(Row(face, SquareFace::kFirstLacking, 3000), {});
  EXPECT_EQ(face.outlines, 1);
  EXPECT_EQ(text.runs.size(), 1u);
  // A character has four vertices, so 4 * 2999 is the first corner of the last one.
  EXPECT_EQ(text.mesh.vertices.at(0).uv, text.mesh.vertices.at(4 * 2999).uv);
}

TEST_F(GlyphAtlasTest, APageIsKeptUntilTooManyAreInUseAndThenGoesWithTheLastTextOnIt) {
  SquareFace face;
  const TextGeometry first = TextGeometry::Of(Row(face, U'a', 3), {});
  // A weak pointer watches the page without keeping it alive; only the text in `first` does that.
  const std::weak_ptr<Texture> firstPage = first.runs.at(0).page;
  char32_t next = U'\u4E00';
  for (int opened = 0; opened < GlyphAtlas::kPagesKept;) {
    const std::weak_ptr<Texture> open = GlyphAtlas::Get().Page();
    // The geometry is dropped at once, so these 500 new glyphs leave no text holding their page.
    TextGeometry::Of(Row(face, next, 500), {});
    next += 500;
    if (open.lock() != GlyphAtlas::Get().Page() && ++opened == 1) {
      TextGeometry::Of(Row(face, U'a', 3), {});
      EXPECT_EQ(face.outlines, next - U'\u4E00' + 3) << "the full page is kept";
    }
  }
  EXPECT_FALSE(firstPage.expired()) << "a text still shows it";
  const int built = face.outlines;
  const TextGeometry again = TextGeometry::Of(Row(face, U'a', 3), {});
  // The three glyphs are built anew on another page, although the old one still exists for the
  // first text.
  EXPECT_EQ(face.outlines, built + 3);
  EXPECT_NE(again.runs.at(0).page, first.runs.at(0).page);
}

}  // namespace
}  // namespace tl
