/*
 * Checks how a device's language and decimal mark are read from locale variables, using a table of
 * made-up environments in place of the real one.
 */
#include "platform/desktop/locale_profile.h"

#include <gtest/gtest.h>

#include <map>

namespace tl {
namespace {

TEST(LocaleProfile, ReadsTheLanguageAndTheDecimalMark) {
  using enum SystemLanguage;
  // An empty LC_ALL counts as unset, while a filled one beats LANG. LC_NUMERIC changes only the
  // mark. LANGUAGE is a list from which the first known language is taken, so "cy:fr:en" gives
  // French.
  const struct {
    std::map<std::string, const char*> variables;
    SystemLanguage language;
    char mark;
  } kCases[] = {
      {{}, English, '.'},
      {{{"LANG", "C.UTF-8"}}, English, '.'},
      {{{"LANG", "zh_CN.UTF-8"}, {"LC_ALL", ""}}, ChineseSimplified, '.'},
      {{{"LANG", "zh_TW.UTF-8"}}, ChineseTraditional, '.'},
      {{{"LANG", "zh-Hans-HK"}}, ChineseSimplified, '.'},
      {{{"LANG", "it_IT"}}, Unknown, ','},
      {{{"LANG", "es_MX.UTF-8"}}, Spanish, '.'},
      {{{"LANG", "ja_JP"}, {"LC_ALL", "de_DE@euro"}}, German, ','},
      {{{"LANG", "ko_KR"}, {"LC_NUMERIC", "ru_RU"}}, Korean, ','},
      {{{"LANG", "en_GB"}, {"LANGUAGE", "cy:fr:en"}}, French, '.'},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(&each - kCases);
    auto variables = each.variables;
    DeviceProfile profile;
    // A variable not in the map comes back as null, as from getenv.
    ReadLocale([&](const char* name) { return variables[name]; }, profile);
    EXPECT_EQ(profile.systemLanguage, each.language);
    EXPECT_EQ(profile.decimalMark, each.mark);
  }
}

}  // namespace
}  // namespace tl
