/*
 * Sets short texts at font size 100 and checks where their lines break, how far they shrink, how
 * they align and which face draws them. The tests change the fixture's `format` in place, and Set
 * lays a text out with whatever it holds at that moment, so later checks in a test build on
 * earlier changes. Lines turns a layout back into a string, which makes the breaks easy to
 * compare. The last tests replace font resources or the font configuration to see what happens
 * when fonts are absent.
 */
#include "engine/text/text_layout.h"

#include <sstream>

#include "engine/assets/resource_file.h"
#include "engine/core/strings.h"
#include "engine/text/font.h"
#include "engine/text/font_device.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

class TextLayoutTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    format.fontSize = 100;
    format.spare = {0, 0};  // so that the widths below are the lines' own
  }

  // The pivot aligns the text in the box: x runs from 0 at the left to 1 at the right, y from 0 at
  // the bottom to 1 at the top.
  TextLayout Set(std::string_view text, float width, float height = 1000, Vector2 pivot = {0, 1}) {
    return LayOutText(text, format, {0, 0, width, height}, pivot);
  }

  /// The text with a bar wherever a new line begins.
  static std::string Lines(const TextLayout& layout) {
    std::u32string text;
    int line = 0;
    for (const PlacedCharacter& c : layout.characters) {
      // The exchange stores the new line number and returns the former one, so a bar is added once
      // per change. Spaces and newlines are characters of the line that they end, hence
      // "three\n|four".
      if (std::exchange(line, c.line) != c.line) text += U'|';
      text += c.code;
    }
    return ToUtf8(text);
  }

  TextFormat format;
};

TEST_F(TextLayoutTest, WrapsEachScriptByItsOwnRules) {
  // An ideograph is as wide as the font size, so a width of 300 holds three. In the fifth case 。
  // may not begin a line, so 三 moves down with it; in the sixth the opening quote may not end one.
  // Korean parts only at its spaces, and the no-break space keeps the French mark with its word.
  const struct {
    const char *font, *text;
    float width;
    const char* lines;
  } cases[] = {
      {"english", "one two three\nfour", 400, "one two |three\n|four"},
      {"russian", "старый паром", 450, "старый |паром"},
      {"french", "oui non\u00A0!", 360, "oui |non\u00A0!"},
      {"chinese_simplified", "一二三四五", 300, "一二三|四五"},
      {"chinese_simplified", "一二三。四", 300, "一二|三。四"},
      {"chinese_simplified", "一二“三四”", 320, "一二|“三|四”"},
      {"japanese", "ああ「いっ」う", 400, "ああ|「いっ」|う"},
      {"korean", "항구 마을의 이야기", 450, "항구 |마을의 |이야기"},
  };
  for (const auto& c : cases) {
    format.font = Resources::Load<Font>(std::string("fonts/") + c.font);
    const TextLayout layout = Set(c.text, c.width);
    EXPECT_EQ(Lines(layout), c.lines);
    EXPECT_TRUE(layout.fits) << c.text;
  }
}

TEST_F(TextLayoutTest, BreaksJapaneseBetweenPhrasesAndByItsLineRules) {
  format.font = Resources::Load<Font>("fonts/japanese");
  // Widths count characters here: 700 holds seven. オットーが has five and 帽子を three, eight together,
  // so each gets its own line although some characters of the next phrase would still fit.
  const struct {
    const char* text;
    float width;
    const char* lines;
  } cases[] = {
      {"甲板員のオットーが帽子をなくした。", 700, "甲板員の|オットーが|帽子を|なくした。"},
      {"二十四個目。「都会で乗るといい。練習しておけよ」", 800,
       "二十四個目。|「都会で|乗るといい。|練習しておけよ」"},
      // A phrase longer than the line is parted by the rules alone.
      {"「これ、誰の？」とエイダ。「よかったら、きみの」", 600,
       "「これ、|誰の？」と|エイダ。|「よかった|ら、きみの」"},
      // So is a word wider than the box, which may then stick out a little.
      {"ゲームに戻る", 150, "ゲー|ム|に|戻|る"},
  };
  for (const auto& c : cases) {
    const TextLayout layout = Set(c.text, c.width);
    EXPECT_EQ(Lines(layout), c.lines);
  }

  // Every Japanese text of the game, in boxes of many widths: no line begins with a closing mark,
  // a small kana or a long-vowel mark, none ends with an opening bracket, and no word in katakana
  // and no number is parted.
  const std::u32string noStart =
      U"」』）］｝〕〉》】’”、。，．・：；？！゛゜ヽヾゝゞ々ーぁぃぅぇぉっゃゅょゎァィゥェォッャュ"
      U"ョヮヵヶ";
  const std::u32string noEnd = U"「『（［｛〔〈《【‘“";
  // The range also takes in ・, which lies just before ー, and the digits are the ASCII ones alone.
  const auto inWord = [](char32_t c) {
    return (c >= U'ァ' && c <= U'ー') || (c >= U'0' && c <= U'9');
  };
  std::istringstream table(
      ReadWholeFile(PROJECT_ROOT "/resources/text/tables/japanese.csv").value());
  int breaks = 0;
  for (std::string row; std::getline(table, row);) {
    // The text is all that follows the first comma. A row without one is taken whole, since npos +
    // 1 wraps round to 0. The table spells a line break as a backslash and an n.
    const std::string text = ReplaceAll(row.substr(row.find(',') + 1), "\\n", "\n");
    for (float width = 600; width <= 2000; width += 25) {
      const std::u32string lines = ToUtf32(Lines(Set(text, width)));
      for (std::size_t at = lines.find(U'|'); at != lines.npos; at = lines.find(U'|', at + 1)) {
        // A character follows every bar that Lines adds, because it adds one just ahead of a
        // character.
        const char32_t last = lines[at - 1], first = lines[at + 1];
        EXPECT_FALSE(noStart.find(first) != noStart.npos || noEnd.find(last) != noEnd.npos ||
                     (inWord(last) && inWord(first)))
            << ToUtf8(lines) << " in " << width;
        ++breaks;
      }
    }
  }
  // Without this the loops would also pass if the table were empty or nothing ever wrapped.
  EXPECT_GT(breaks, 1000);
}

TEST_F(TextLayoutTest, ShrinksBeforeItBreaksAWord) {
  // The height is ample, so it is the broken word alone that makes the text not fit.
  EXPECT_FALSE(Set("Fundsachenkiste", 500).fits);
  EXPECT_EQ(Set("Fundsachenkiste", 500).lineCount, 2);

  // A minimum below the font size lets the layout choose any size between 20 and 100.
  format.minFontSize = 20;
  const TextLayout shrunk = Set("Fundsachenkiste", 500);
  EXPECT_TRUE(shrunk.fits);
  EXPECT_EQ(shrunk.lineCount, 1);
  // It should shrink no more than it must, so the word nearly fills the width.
  EXPECT_NEAR(shrunk.extent.x, 500, 5);

  // Nothing fits a box without area, so the size stops at the minimum and the text is still laid
  // out.
  const TextLayout hopeless = Set("Fundsachenkiste", 0, 0);
  EXPECT_FALSE(hopeless.fits);
  EXPECT_EQ(hopeless.fontSize, 20);
}

TEST_F(TextLayoutTest, FitsTheBoxThatItMeasures) {
  const char* text = "Ada ties a label to every lost thing.";
  const Vector2 size = MeasureText(text, format, 700);
  EXPECT_TRUE(Set(text, size.x, size.y).fits);
  // The measured height is exact: one unit less is already too little.
  EXPECT_FALSE(Set(text, size.x, size.y - 1).fits);

  format.overflow = TextOverflow::Truncate;
  // A height of 260 holds two lines but not three, and the last line kept retains its newline.
  EXPECT_EQ(Lines(Set("a\nb\nc", 700, 260)), "a\n|b\n");
  // A line cut off to keep the room spare below does not fit, though the box would hold it.
  format.spare = {0, 1};
  // The spare is counted in font sizes, so 1 takes 100 of the 300 and leaves too little for the
  // second line.
  const TextLayout cut = Set("a\nb", 700, 300);
  EXPECT_EQ(Lines(cut), "a\n");
  EXPECT_FALSE(cut.fits);
}

TEST_F(TextLayoutTest, KeepsRoomSpareWhenItWrapsOrShrinksAndItsAlignmentSharesItOut) {
  // SetUp cleared the spare room; this brings back the default, which must be above zero for the
  // checks below to mean anything.
  format.spare = TextFormat().spare;
  const float across = format.spare.x * format.fontSize;
  ASSERT_GT(across, 0);

  const TextLayout wrapped = Set("one two three four", 700, 1000, {0.5f, 0.5f});
  EXPECT_EQ(wrapped.lineCount, 2);
  EXPECT_LE(wrapped.bounds.width, 700 - across);
  // Centred, the margins left and right are equal; aligned left, the text starts at the edge and
  // all the spare lies to its right.
  EXPECT_NEAR(wrapped.bounds.x, 700 - wrapped.bounds.XMax(), 0.01);
  EXPECT_EQ(Set("one two three four", 700, 1000, {0, 1}).bounds.x, 0);

  format.minFontSize = 20;
  const TextLayout shrunk = Set("Fundsachenkiste", 500);
  EXPECT_EQ(shrunk.lineCount, 1);
  // The spare shrinks along with the text, so it is reckoned from the size chosen and not from
  // 100.
  EXPECT_NEAR(shrunk.extent.x, 500 - format.spare.x * shrunk.fontSize, 5);

  format.spare = {0, 1};
  const TextLayout low = Set("a\nb\nc", 700, 300, {0, 0.5f});
  EXPECT_LT(low.fontSize, 100);
  // With a spare of one font size below, the three lines may fill only 300 less the size that they
  // end up with.
  EXPECT_LE(low.extent.y, 300 - low.fontSize + 0.1f);
  EXPECT_NEAR(low.bounds.y, 300 - low.bounds.YMax(), 0.01);

  // A box made to the size that a text measures holds it with its spare.
  format.minFontSize = 0;
  format.spare = TextFormat().spare;
  const char* text = "Ada ties a label to every lost thing.";
  const Vector2 size = MeasureText(text, format, 700);
  const TextLayout measured = Set(text, size.x, size.y);
  EXPECT_TRUE(measured.fits);
  EXPECT_EQ(measured.lineCount, Set(text, 700).lineCount);
  // The measured width includes the spare, so the text itself is narrower than its box by that
  // much.
  EXPECT_NEAR(measured.extent.x, size.x - across, 0.1);
}

TEST_F(TextLayoutTest, TheSpareRoomGivesWayBeforeAWordThatFitsItsBoxIsBroken) {
  const float word = MeasureText("Harbour", format).x;
  format.spare = TextFormat().spare;
  // The box holds the word and half of the spare room, so one of the two has to yield.
  const float box = word + format.spare.x * format.fontSize / 2;
  for (const Vector2 pivot : {Vector2{0, 1}, Vector2{0.5f, 0.5f}}) {
    const TextLayout alone = Set("Harbour", box, 1000, pivot);
    EXPECT_EQ(Lines(alone), "Harbour");
    EXPECT_TRUE(alone.fits);
    EXPECT_LE(alone.bounds.XMax(), box + 0.01f);
    EXPECT_EQ(Lines(Set("Harbour town", box, 1000, pivot)), "Harbour |town");
  }
  // Measuring must follow the same rule as laying out: the wrapped text is as high as any two
  // lines.
  EXPECT_EQ(MeasureText("Harbour town", format, box).y, MeasureText("a\nb", format).y);
  // A word wider than the whole box is still broken, and keeps the spare room.
  const TextLayout broken = Set("Harbour", word - 1);
  EXPECT_EQ(broken.lineCount, 2);
  EXPECT_FALSE(broken.fits);
}

TEST_F(TextLayoutTest, AlignsKernsAndSpaces) {
  // Character 1 is the b. The spaces after it do not count for the alignment, so b itself ends at
  // the right edge of 600.
  const PlacedCharacter last = Set("ab  ", 600, 400, {1, 0}).characters[1];
  EXPECT_NEAR(last.pen.x + last.advance, 600, 0.01);
  EXPECT_LT(last.pen.y, 50);
  EXPECT_EQ(Lines(Set("no no no no no no", 700, 400, {0.5f, 0.5f})), "no no no |no no no");
  // In a box narrower than a character each goes on a line of its own, centred or not, though the
  // first line is wide enough for the others to join.
  format.font = Resources::Load<Font>("fonts/chinese_simplified");
  EXPECT_EQ(Lines(Set("\t一 i i", 50, 1000, {0.5f, 0.5f})), "\t一 |i |i");

  format.font = Resources::Load<Font>("fonts/japanese");
  // Kerning draws A and V together, so the pair is narrower than the sum of the two.
  const float apart = MeasureText("A", format).x + MeasureText("V", format).x;
  EXPECT_LT(MeasureText("AV", format).x, apart - 1);

  const Vector2 plain = MeasureText("abc\nd", format);
  format.characterSpacing = 10;
  format.lineSpacing = 30;
  // Three characters have two gaps of 10 between them, and two lines have one gap of 30.
  EXPECT_NEAR(MeasureText("abc\nd", format).x, plain.x + 20, 0.01);
  EXPECT_NEAR(MeasureText("abc\nd", format).y, plain.y + 30, 0.01);
}

TEST_F(TextLayoutTest, ReadsItsTagsAndShowsAnyOthers) {
  const auto inked = [this](std::string_view text) {
    std::vector<PlacedCharacter> characters = Set(text, 5000).characters;
    // A character without a face draws nothing, so what remains tells a tag that was read from one
    // that is shown.
    std::erase_if(characters, [](const PlacedCharacter& c) { return !c.face; });
    return characters;
  };
  // The stray closing tag at the end is swallowed without effect, and the last character is back
  // to having no colour of its own and the first one's face.
  const auto c = inked("<color=#FF0000>a<size=50><b>b</b></size></color>c</b>");
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[1].color, (Color32{255, 0, 0, 255}));
  EXPECT_EQ(c[1].size, 50);
  EXPECT_NE(c[1].face, c[0].face);
  EXPECT_EQ(c[2].color, std::nullopt);
  EXPECT_EQ(c[2].face, c[0].face);

  // An unknown name, a negative size, a bad hex digit, a missing bracket and an empty tag are all
  // shown letter for letter, so the count equals the text's length.
  for (std::string_view text : {"<i>", "<size=-1>", "<color=#12345G>", "<b", "<>"}) {
    EXPECT_EQ(inked(text).size(), text.size()) << text;
  }
  format.richText = false;
  EXPECT_EQ(inked("<b>").size(), 3u);
}

TEST_F(TextLayoutTest, EveryFontShowsEveryScript) {
  for (const AssetRef<Font>& font : Resources::LoadAll<Font>("fonts")) {
    format.font = font;
    // The last character is a private-use one, there to show that `missing` reports exactly what
    // no face has.
    EXPECT_EQ(Set("Größe ç Я 简體 の 한 \U0010FFFD", 5000).missing, "\U0010FFFD") << font->family;
  }
  EXPECT_TRUE(log.warnings.empty());

  const auto faceIn = [](const char* font) {
    // This ideograph has one code point but is drawn differently in Japan and in China, so the
    // font has to decide the face.
    return &Resources::Load<Font>(font)->FaceFor(U'骨', false);
  };
  EXPECT_NE(faceIn("fonts/japanese"), faceIn("fonts/chinese_simplified"));
}

TEST_F(TextLayoutTest, AnotherFontStandsInForOneThatIsNotInstalled) {
  WriteResource("fonts/odd.yaml", "family: No Such Family");
  format.font = Resources::Load<Font>("fonts/odd");
  EXPECT_EQ(Set("abc", 500).missing, "");
  // The substitution is reported once, not for every character.
  EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(TextLayoutTest, AMachineWithoutFontsIsOneClearError) {
  // This configuration names a cache folder but no font folder, so fontconfig finds no fonts.
  WriteResource("fonts.conf", "<fontconfig><cachedir>" + folder + "</cachedir></fontconfig>");
  setenv("FONTCONFIG_FILE", (folder + "/resources/fonts.conf").c_str(), 1);
  EXPECT_THROW(Set("abc", 500), NoFontError);
  // The variable belongs to the whole process, so leaving it set would take the fonts from later
  // tests too.
  unsetenv("FONTCONFIG_FILE");
}

}  // namespace
}  // namespace tl
