/*
 * Pins down the engine's plain value helpers: named enums, number and UTF-8 parsing, quoting for
 * the log, Euler angles, curves and the JSON and YAML readers. Good input stands next to
 * borderline and malformed input, which has to end in an empty result, a replacement character or
 * an exception. Several checks are round trips, where writing what was read must give the same
 * value back.
 */
#include <gtest/gtest.h>

#include "engine/core/codec.h"
#include "engine/core/errors.h"
#include "engine/core/quaternion.h"
#include "engine/core/strings.h"

namespace tl {
namespace {

// High jumps to 10, which makes Spring 11 and leaves 4 without a name, so NameOf has to fall back
// to the digits.
NAMED_ENUM(Tide, Low, High = 10, Spring);

TEST(NamedEnum, KnowsNamesAndNumbers) {
  EXPECT_EQ(NameOf(Tide::Spring), "Spring");
  EXPECT_EQ(NameOf(static_cast<Tide>(4)), "4");
  EXPECT_EQ(ParseEnum<Tide>("11"), Tide::Spring);
  EXPECT_EQ(MembersOf<Tide>(), (std::vector{Tide::Low, Tide::High, Tide::Spring}));
  EXPECT_THROW(ParseEnum<Tide>("Neap"), std::invalid_argument);
  EXPECT_EQ(ReadValue<Tide>(ParseJson(WriteJson(Codec<Tide>::Write(Tide::Spring)))), Tide::Spring);
}

TEST(Strings, IntegersAreWholeAndInRange) {
  EXPECT_EQ(TryParseInt(" +12\r"), 12);
  // The lowest int is spelled as a subtraction because 2147483648 does not fit an int before the
  // minus is applied.
  EXPECT_EQ(TryParseInt("-2147483648"), -2147483647 - 1);
  for (const char* text : {"", " ", "1.5", "1 2", "+-1", "x", "2147483648"}) {
    EXPECT_FALSE(TryParseInt(text)) << text;
  }
}

TEST(Strings, Utf8SurvivesARoundTripAndBadBytes) {
  EXPECT_EQ(ToUtf32("aя线𠀀"), U"aя线𠀀");
  EXPECT_EQ(ToUtf8(U"aя线𠀀"), "aя线𠀀");
  // Each bad byte becomes its own U+FFFD: two for the overlong pair C0 80, and two for E7 BA,
  // which the end of the text cuts short.
  EXPECT_EQ(ToUtf32("\xC0\x80z\xE7\xBA"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
  EXPECT_EQ(ToUtf32("\uFFFF"), U"\uFFFF");  // valid, though it is no character to show
}

TEST(Strings, NoncharactersAreTheSixtySixKeptForAProgramsOwnUse) {
  int count = 0;
  for (char32_t code = 0; code <= 0x10FFFF; ++code) count += IsNoncharacter(code);
  // 32 codes from U+FDD0 to U+FDEF, and the last two codes of each of the 17 planes: 32 + 34 = 66.
  EXPECT_EQ(count, 66);
  for (const char32_t code :
       {U'\uFDD0', U'\uFDEF', U'\uFFFE', U'\uFFFF', U'\U0001FFFF', U'\U0010FFFE'})
    EXPECT_TRUE(IsNoncharacter(code)) << static_cast<int>(code);
  for (const char32_t code : {U'\uFDCF', U'\uFDF0', U'\uFFFD', U'\U0001FFFD', U'\U00020000'})
    EXPECT_FALSE(IsNoncharacter(code)) << static_cast<int>(code);
}

TEST(Strings, AQuoteForTheLogStaysOnOneShortLine) {
  // Control characters, line separators and invalid bytes are written as one \x escape per byte,
  // while a U+FFFD that really was in the text stays as it is.
  const std::pair<std::string, std::string> cases[] = {
      {"", R"("")"},
      {"晴 \"0\"", R"("晴 \"0\"")"},
      {"a\nb\r\tc\\", R"("a\nb\r\tc\\")"},
      {"\x1B[2J\x7F\u0085\u2028", R"("\x1B[2J\x7F\xC2\x85\xE2\x80\xA8")"},
      {"\xC0\x80\uFFFD\xE7\xBA", R"("\xC0\x80�\xE7\xBA")"},
  };
  for (const auto& [text, quoted] : cases) EXPECT_EQ(QuoteForLog(text), quoted) << text;

  const std::string longest(kLongestQuote, 'x');
  EXPECT_EQ(QuoteForLog(longest), '"' + longest + '"');
  EXPECT_EQ(QuoteForLog(longest + "\n\n"), '"' + longest + "\" and 2 bytes more");
  // The first 线 begins on the last byte within the limit and is kept whole, so the quote runs two
  // bytes over rather than split a character. The second one is the 3 bytes left out.
  const std::string cut = QuoteForLog(std::string(kLongestQuote - 1, 'x') + "线线");
  EXPECT_TRUE(cut.ends_with("x线\" and 3 bytes more")) << cut;
}

TEST(Quaternion, EulerAnglesReadBackInOneTurn) {
  // Angles read back between 0 and 360, so -30 becomes 330 and 400 becomes 40. At 90 about x the
  // other two angles turn about the same line, and the whole turn is expected in y.
  const std::pair<Vector3, Vector3> cases[] = {{{0, 0, -30}, {0, 0, 330}},
                                               {{0, 180, 0}, {0, 180, 0}},
                                               {{20, 270, 400}, {20, 270, 40}},
                                               {{90, 30, 0}, {90, 30, 0}}};
  for (const auto& [given, read] : cases) {
    EXPECT_LT(Distance(Quaternion::Euler(given).EulerAngles(), read), 0.05f) << given.y;
  }
  EXPECT_EQ(Quaternion::Euler({0, 0, 90}) * Vector3::kRight, Vector3::kUp);
  EXPECT_EQ(Quaternion::Euler({0, 90, 0}) * Vector3::kForward, Vector3::kRight);
}

TEST(AnimationCurve, FollowsItsTangentsAndHoldsItsEnds) {
  EXPECT_EQ(AnimationCurve::Linear().Evaluate(0.3f), 0.3f);
  const auto ease = ReadValue<AnimationCurve>(ParseYaml("easeInOut", "curve"));
  // Ease in and out follows 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125.
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
  EXPECT_EQ(ease.Evaluate(-1), 0);
  EXPECT_EQ(ease.Evaluate(2), 1);
}

TEST(Json, KeepsKindsAndOrderAndRefusesAbuse) {
  const std::string text = R"({"z":[1,0.5,true,null],"a":"\"线\"\n"})";
  EXPECT_EQ(WriteJson(ParseJson(text)), text);
  // The second text overflows a double, and the third opens 9999 lists without closing one.
  for (const std::string& bad : {std::string(), std::string("[1e999]"), std::string(9999, '[')}) {
    EXPECT_THROW(ParseJson(bad), DataError);
  }
}

TEST(Json, AValueReadsOnlyAsTheKindItWasWritten) {
  const Node json = ParseJson(R"(["true","1",1,true])");
  const auto& items = json.AsList();
  EXPECT_THROW(items[0].AsBool(), DataError);
  EXPECT_THROW(items[1].AsInt(), DataError);
  EXPECT_THROW(items[1].AsFloat(), DataError);
  EXPECT_THROW(items[2].AsText(), DataError);
  EXPECT_THROW(items[3].AsText(), DataError);
  EXPECT_EQ(items[2].AsInt(), 1);
  EXPECT_TRUE(items[3].AsBool());

  // YAML leaves the kind to whoever reads the value.
  const Node yaml = ParseYaml("[true, 1, '1']", "plain");
  EXPECT_TRUE(yaml.AsList()[0].AsBool());
  EXPECT_EQ(yaml.AsList()[0].AsText(), "true");
  EXPECT_EQ(yaml.AsList()[1].AsInt(), 1);
  EXPECT_EQ(yaml.AsList()[1].AsText(), "1");
  // Even the quoted '1' reads as a number here, unlike the "1" in the JSON above.
  EXPECT_EQ(yaml.AsList()[2].AsFloat(), 1);
}

}  // namespace
}  // namespace tl
