/*
 * Works out the player's language and decimal mark from the locale variables. ReadLocale names the
 * variables that count, FirstSet gives the first that holds anything, and LocaleName takes a
 * locale's name apart and judges its parts. Language and mark are read separately, so an English
 * game can still write a decimal comma.
 */
#include "platform/desktop/locale_profile.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/strings.h"

namespace tl {
namespace {

using enum SystemLanguage;

constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {
    {"", English},  {"C", English},     {"POSIX", English}, {"en", English},
    {"de", German}, {"es", Spanish},    {"fr", French},     {"ja", Japanese},
    {"ko", Korean}, {"pt", Portuguese}, {"ru", Russian},    {"zh", ChineseSimplified}};

/// A locale's name: "zh_CN.UTF-8", "de_DE@euro", "zh-Hant".
class LocaleName {
 public:
  explicit LocaleName(std::string_view name)
      : name_(ReplaceAll(name.substr(0, name.find_first_of(".@")), "-", "_")) {}

  // The script outranks the place: zh_TW gives ChineseTraditional, but zh_Hans_HK goes on to the
  // table and gives ChineseSimplified.
  SystemLanguage Language() const {
    if (Has("zh") && !Has("Hans") && Has("Hant TW HK MO")) return ChineseTraditional;
    for (const auto& [code, language] : kLanguages) {
      if (Split(name_, '_')[0] == code) return language;
    }
    return Unknown;
  }

  // Case matters: en_CA has the country CA, not the language ca, and keeps the point. de_DE gives
  // a comma, de_CH a point.
  char DecimalMark() const {
    const bool comma =
        Has("bg ca cs da de el es fi fr hr hu id it nb nl pl pt ro ru sk sv tr uk vi");
    return comma && !Has("CH MX US") ? ',' : '.';
  }

 private:
  /// Whether one of the codes, which spaces separate, is a part of the name.
  bool Has(std::string_view codes) const {
    const auto parts = Split(name_, '_');
    return std::ranges::find_first_of(parts, Split(codes, ' ')) != parts.end();
  }

  std::string name_;
};

std::string_view FirstSet(const Environment& environment,
                          std::initializer_list<const char*> names) {
  // A variable that is set but empty counts as unset, and the next is tried.
  for (const char* name : names) {
    if (const char* value = environment(name); value && *value) return value;
  }
  return {};
}

}  // namespace

void ReadLocale(const Environment& environment, DeviceProfile& profile) {
  // LANGUAGE is a list of wishes, the dearest first; each of the others names one locale.
  const auto wishes = FirstSet(environment, {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"});
  for (const std::string_view wish : Split(wishes, ':')) {
    profile.systemLanguage = LocaleName(wish).Language();
    if (profile.systemLanguage != Unknown) break;
  }
  profile.decimalMark =
      LocaleName(FirstSet(environment, {"LC_ALL", "LC_NUMERIC", "LANG"})).DecimalMark();
}

}  // namespace tl
