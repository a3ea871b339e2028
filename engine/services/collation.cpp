#include "engine/services/collation.h"

#include <array>

#include "engine/core/strings.h"

namespace tl {
namespace {

constexpr std::u32string_view kAccented = U"àáâãäåçèéêëìíîïñòóôõöøùúûüýÿßё";
constexpr std::u32string_view kPlain = U"aaaaaaceeeeiiiinoooooouuuuyysе";
static_assert(kAccented.size() == kPlain.size());

/// Of the Latin and Cyrillic alphabets.
char32_t LowerCase(char32_t c) {
  constexpr char32_t kToLower = U'a' - U'A';
  const bool upper =
      (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×') || (c >= U'А' && c <= U'Я');
  return upper ? c + kToLower : c == U'Ё' ? U'ё' : c;
}

/// Three keys, compared in turn: the bare letters, the accents, the case.
std::array<std::u32string, 3> SortKey(std::string_view text) {
  constexpr char32_t kAfterPunctuation = 0x80;
  std::array<std::u32string, 3> key;
  for (const char32_t c : ToUtf32(text)) {
    const char32_t lower = LowerCase(c);
    const auto accent = kAccented.find(lower);
    const char32_t bare = accent == kAccented.npos ? lower : kPlain[accent];
    const bool punctuation = bare < kAfterPunctuation && !(bare >= U'0' && bare <= U'9') &&
                             !(bare >= U'a' && bare <= U'z');
    key[0] += punctuation ? bare : bare + kAfterPunctuation;
    key[1] += bare == lower ? U'\0' : lower;
    key[2] += c == lower ? U'a' : U'b';
  }
  return key;
}

}  // namespace

int CompareCultureAware(std::string_view a, std::string_view b) {
  const auto order = SortKey(a) <=> SortKey(b);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace tl
