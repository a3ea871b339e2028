/*
 * Checks the services that turn values into text and back: numbers, composite formats, dates, sort
 * order, URL escaping and JSON. Most tests run tables of inputs, with accepted forms first and
 * rejected ones after, and add the input to the failure message. Two settings of the fixture steer
 * the results: the region's decimal mark and a clock that tests move by hand.
 */
#include <algorithm>

#include "engine/services/collation.h"
#include "engine/services/composite_format.h"
#include "engine/services/date_time.h"
#include "engine/services/json_utility.h"
#include "engine/services/www.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

using TextServices = EngineTest;

TEST_F(TextServices, FloatsAreWrittenInTheRegionsFormAndReadInAny) {
  profile.decimalMark = ',';
  EXPECT_EQ(FloatText(0.1f), "0,1");
  EXPECT_EQ(FloatText(1), "1");
  EXPECT_EQ(FloatText(12345678.0f), "1,234568E+07");
  // Rounding carries into the whole part, so 59.96 becomes 60,0 and not 59,10.
  EXPECT_EQ(FixedText(59.96, 1), "60,0");

  // A lone separator is the decimal mark, whichever it is. Where both kinds occur, the last one
  // is, and a separator that repeats only groups digits, as in "1,000,000".
  const std::pair<const char*, float> kNumbers[] = {
      {"0,5", 0.5f},        {"0.125", 0.125f},    {" +2 ", 2},        {"-1,5E+02", -150},
      {"1,234.5", 1234.5f}, {"1.234,5", 1234.5f}, {"1,000,000", 1e6f}};
  for (const auto& [text, value] : kNumbers) EXPECT_EQ(TryParseFloat(text), value) << text;
  // "1e99" is well formed but too large for a float, so it is refused rather than turned into
  // infinity.
  for (const char* text : {"", "loud", "1x", "+-1", ",", "1e99", "1 2"}) {
    EXPECT_FALSE(TryParseFloat(text)) << text;
  }
}

TEST_F(TextServices, CompositeFormatsFillOnceAndRejectWhatDoesNotFit) {
  // Doubled braces give single ones, so {{{0}}} is a brace, the first argument and a brace. That
  // argument is itself "{1}" and is not filled in again. The 0.5 and True forms are fixed too.
  EXPECT_EQ(FormatComposite("{1}分{{{0}}} {1} {2} {3}", "{1}", 20, 0.5f, true),
            "20分{{1}} 20 0.5 True");
  for (const char* format : {"{1}", "{", "}", "{0", "{}", "{-1}", "{x}"}) {
    EXPECT_THROW(FormatComposite(format, 1), std::invalid_argument) << format;
  }
}

TEST_F(TextServices, DatesReadBackAndOnlyRealOnesParse) {
  // Two-digit years split between 29 and 30: 29 is 2029, but 30 is 1930.
  const std::pair<const char*, const char*> kDates[] = {
      {"2024-02-29", "2024-02-29 00:00:00"},
      {" 1969/7/20 20:17 ", "1969-07-20 20:17:00"},
      {"29-12-31 23:59:59", "2029-12-31 23:59:59"},
      {"30-01-01", "1930-01-01 00:00:00"}};
  for (const auto& [text, full] : kDates) {
    EXPECT_EQ(DateTime::TryParse(text).value().ToString(), full);
    // The written form must parse to the same moment, so that saved dates survive a round trip.
    EXPECT_EQ(DateTime::TryParse(text), DateTime::TryParse(full));
  }
  for (const char* text : {"", "2023-02-29", "99-13-01", "0000-01-01", "2020-01-257", "2020-+1-01",
                           "2020-01", "2020-01-01 24:00", "2020-01-01 1"}) {
    EXPECT_FALSE(DateTime::TryParse(text)) << text;
  }
}

TEST_F(TextServices, TheCalendarFollowsTheClock) {
  // One second before midnight, so a single second's advance has to change the weekday.
  clock.SetLocalMicroseconds(DateTime(2026, 6, 6, 23, 59, 59).LocalMicroseconds());
  EXPECT_EQ(DateTime::Now().GetDayOfWeek(), DayOfWeek::Saturday);
  EXPECT_EQ(DateTime::Today(), DateTime(2026, 6, 6));
  clock.Advance(1);
  EXPECT_EQ(DateTime::Now().GetDayOfWeek(), DayOfWeek::Sunday);
  // A tick is 100 nanoseconds, counted from the start of year 1: 719,162 days of 864,000,000,000
  // ticks each.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
}

TEST_F(TextServices, NamesSortAsAReaderExpects) {
  // Digits compare as characters, so "10" precedes "2". Case and accents decide only between
  // otherwise equal words: "éclair" follows "eclair" but still precedes "Egg". By code point Ё
  // would come before е.
  const std::vector<std::string> sorted = {"",      "_z",     "10",     "2",   "apple",
                                           "Apple", "eclair", "éclair", "Egg", "zebra",
                                           "еда",   "Ёж",     "яма"};
  for (std::size_t i = 1; i < sorted.size(); ++i) {
    EXPECT_EQ(CompareCultureAware(sorted[i - 1], sorted[i]), -1) << sorted[i];
    EXPECT_EQ(CompareCultureAware(sorted[i], sorted[i - 1]), 1) << sorted[i];
    EXPECT_EQ(CompareCultureAware(sorted[i], sorted[i]), 0);
  }
}

TEST_F(TextServices, EscapedTextCannotChangeAnAddress) {
  // A space becomes %20 and not a plus, and a character outside ASCII is escaped byte by byte in
  // UTF-8, here as three bytes.
  EXPECT_EQ(WWW::EscapeURL("a-Z9 &=#%/+李"), "a-Z9%20%26%3D%23%25%2F%2B%E6%9D%8E");
}

struct Reply {
  // The default is a visible word, so the test can tell a member left alone from one that was
  // overwritten.
  std::string code = "none";
  bool matched = false;

  static void Describe(Type<Reply>& type) {
    type.Field("code", &Reply::code).Field("matched", &Reply::matched);
  }
};

TEST_F(TextServices, JsonToleratesStrangeMembersButNotStrangeTexts) {
  // The unknown member is skipped, and null leaves code at its default.
  const auto reply = JsonUtility::FromJson<Reply>(R"({"extra":[1],"matched":true,"code":null})");
  EXPECT_EQ(JsonUtility::ToJson(reply.value()), R"({"code":"none","matched":true})");
  // An empty text yields no value without an exception; a text that is present but of the wrong
  // shape throws.
  EXPECT_FALSE(JsonUtility::FromJson<Reply>(""));
  for (const char* text : {"<html>", "[]", "null", R"({"matched":{}})"}) {
    EXPECT_THROW(JsonUtility::FromJson<Reply>(text), DataError) << text;
  }
}

}  // namespace
}  // namespace tl
