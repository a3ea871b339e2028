/*
 * Checks the validators for names and ID numbers, and the reader of the real-name service's
 * answer, by plain calls with no engine running. Most tests run a list of inputs through one
 * function, and each failure prints the input that caused it. The helpers for numbers share one
 * layout: six digits of region, a birth date with a year of four or two digits, three digits of
 * sequence and, in the long form only, a check character.
 */
#include <gtest/gtest.h>

#include "regulation/identity/id_card_validator.h"
#include "regulation/identity/real_name_service.h"

// All numbers are made up: no county has the code 110000.

namespace tl {
namespace {

using namespace IdCardValidator;

// Length is counted in code points, not bytes: "𠮷" takes four bytes and is still one character, so
// too short.
TEST(IdCardValidator, ANameIsLettersOfAnyScript) {
  for (const char* name : {"测试", "阿依·测试", "测・试", "𠮷䶮", "〇测", "\uF92B\uF9A8", "Ada",
                           "Юлия", "ꆈꌠ", "सीता", "Zoë", "Zoe\u0308", "\U00031350\U0002EBF0"}) {
    EXPECT_TRUE(IsValidName(name)) << name;
  }
  // Allowed characters are not enough: names of dots, of "〇" or of combining marks alone fail,
  // though each may stand beside real letters.
  for (const char* name : {"", "测", "𠮷", "测 试", "测试1", "测试&", "测试\xE6\xB5", "😀😀", "··",
                           "·•‧・", "〇〇", "\u0301\u0308", "\uE000\uE001", "测\uF8FF", "测\x01试",
                           "测\xC2\x85试", "测\u200B试", "\U000F0000\U000F0001", "测\U0002FFFE"}) {
    EXPECT_FALSE(IsValidName(name)) << name;
  }
  EXPECT_TRUE(IsNameChar("测"));
  EXPECT_TRUE(IsNameChar("Я"));
  EXPECT_FALSE(IsNameChar("测试"));
  EXPECT_FALSE(IsNameChar("\uE000"));
}

// By the standard's weights, the 17 digits sum to 101, and 101 mod 11 is 2, which stands for X.
// Either case of the letter passes.
TEST(IdCardValidator, OnlyTheRightCheckCharacterPasses) {
  for (const char check : std::string_view("0123456789xX y")) {
    EXPECT_EQ(IsValidIdNumber(std::string("11000019900101003") + check),
              check == 'x' || check == 'X')
        << check;
  }
}

TEST(IdCardValidator, NumbersNeedDigitsARegionAndADate) {
  // In the short form, 29 February passes for the year 00 but fails below for 01.
  for (const char* number : {"110000199001010005", "110000900101001", "650000000229001"}) {
    EXPECT_TRUE(IsValidIdNumber(number)) << number;
  }
  // Five Chinese characters are 15 bytes and six are 18, so these two have a valid length and must
  // fail on their content.
  for (const char* number : {"", "11000019900101000", "1100001990010100055", "010000900101001",
                             "+11000090010100", "160000900101001", "110000901301001",
                             "110000010229001", "11000090010100X", "1,0000900101001", "测试测试测",
                             "测试测试测试", "990000199001010007", "110000199013010007"}) {
    EXPECT_FALSE(IsValidIdNumber(number)) << number;
  }
}

TEST(IdCardValidator, ReadsBirthDateAndGender) {
  EXPECT_EQ(BirthDateFromId("110000201403150019"), "2014-03-15");
  EXPECT_EQ(BirthDateFromId("110000901231002"), "90-12-31");
  for (const char* number : {"", "1100001990", "a测试测试测bc"}) {
    EXPECT_EQ(BirthDateFromId(number), kDefaultBirthDate);
  }
  // The last digit of the sequence decides: 3 is odd, so male, and 2 is even, so female. The check
  // character plays no part.
  EXPECT_EQ(GenderFromId("11000019900101003X"), "男");
  EXPECT_EQ(GenderFromId("110000901231002"), "女");
  EXPECT_THROW(GenderFromId("11"), std::invalid_argument);
}

TEST(RealNameResponse, TellsTheOutcomesApart) {
  // An empty result means that the answer could not be read. A readable answer that grants nothing
  // is a refusal.
  const auto outcome = [](const char* answer) -> std::string {
    const auto response = RealNameResponse::Read(answer);
    if (!response) return "unreadable";
    return response->IsVerified() ? "verified" : response->GrantsGuestMode() ? "guest" : "refused";
  };
  // Being verified takes both the exact code "1" and a true match. A missing or null member still
  // leaves the answer readable, but a wrong type does not.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"code":"1","message":[],"idNumber":"1","matched":true})", "verified"},
      {R"({"code":"1","matched":false})", "refused"},
      {R"({"code":"1"})", "refused"},
      {R"({"code":"11","matched":true})", "refused"},
      {R"({"code":"2","idNumber":null})", "refused"},
      {R"({"code":"3","matched":false})", "guest"},
      {R"({"code":{},"matched":true})", "unreadable"},
      // a member of another kind is not read as if it were of the right one
      {R"({"code":"1","matched":"true","idNumber":"1"})", "unreadable"},
      {R"({"code":1,"matched":true,"idNumber":"1"})", "unreadable"},
      {R"({"code":"1","matched":true,"idNumber":110000199001010030})", "unreadable"},
      {R"({"code":"1","matched":1})", "unreadable"},
      {R"({"code":"1","matched":tr)", "unreadable"},
      {"[1]", "unreadable"},
      {" ", "unreadable"},
  };
  for (const auto& [answer, expected] : cases) EXPECT_EQ(outcome(answer), expected) << answer;
}

}  // namespace
}  // namespace tl
