#include "engine/text/japanese_lines.h"

#include <algorithm>

namespace tl {
namespace {

constexpr std::u32string_view kClosingMarks =
    U"」』）］｝〕〉》】〙〗｠’”»、。，．・：；？！‼⁇⁈⁉‥…〜)]},.:;?!";
constexpr std::u32string_view kOpeningMarks = U"「『（［｛〔〈《【〘〖｟‘“«([{";
/// Parts of a word that cannot stand first: small kana, the long-vowel mark, repetition marks.
constexpr std::u32string_view kWordTails =
    U"゛゜ゝゞヽヾ々〻ーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶｧｨｩｪｫｬｭｮｯｰ";
/// Honorific prefixes, which belong to the word in kanji that follows them.
constexpr std::u32string_view kPrefixes = U"おご";
/// Kana that are, between two words, most often a particle.
constexpr std::u32string_view kParticles = U"のがをにへとでもはや";
constexpr std::u32string_view kLongParticles[] = {U"だけ", U"しか", U"まで", U"から",
                                                  U"より", U"ほど", U"など", U"ずつ"};

enum class Script { kHiragana, kKatakana, kKanji, kOther };

bool IsIn(std::u32string_view set, char32_t c) { return set.find(c) != set.npos; }

bool IsIn(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

Script ScriptOf(char32_t c) {
  if (IsIn(c, U'\u3041', U'\u3096') || c == U'ゝ' || c == U'ゞ') return Script::kHiragana;
  if (IsIn(c, U'\u30A1', U'\u30FA') || IsIn(c, U'\u30FC', U'\u30FF') ||
      IsIn(c, U'\u31F0', U'\u31FF') || IsIn(c, U'\uFF66', U'\uFF9F')) {
    return Script::kKatakana;
  }
  if (IsIn(c, U'\u4E00', U'\u9FFF') || IsIn(c, U'\u3400', U'\u4DBF') ||
      IsIn(c, U'\uF900', U'\uFAFF') || IsIn(c, U'\u3005', U'\u3007') ||
      IsIn(c, U'\U00020000', U'\U0002FFFF')) {
    return Script::kKanji;
  }
  return Script::kOther;
}

}  // namespace

bool MayNotBeginLine(char32_t c) {
  return IsIn(kClosingMarks, c) || IsIn(kWordTails, c) || IsIn(c, U'\u31F0', U'\u31FF');
}

bool MayNotEndLine(char32_t c) { return IsIn(kOpeningMarks, c); }

bool IsJapanese(std::u32string_view text) {
  return std::ranges::any_of(text, [](char32_t c) {
    const Script script = ScriptOf(c);
    return script == Script::kHiragana || script == Script::kKatakana;
  });
}

bool EndsPhrase(std::u32string_view text, std::size_t at) {
  const char32_t before = text[at], after = text[at + 1];
  if (MayNotBeginLine(after) || MayNotEndLine(before)) return false;
  if (IsIn(kClosingMarks, before) || IsIn(kOpeningMarks, after)) return true;
  const Script first = ScriptOf(before), second = ScriptOf(after);
  if (first == Script::kOther || second == Script::kOther) {
    return first == Script::kOther && second == Script::kOther;  // a number with its counter
  }
  if (first == Script::kHiragana && second == Script::kHiragana) return before == U'を';
  if (first != Script::kHiragana) return second != Script::kHiragana && first != second;
  if (second != Script::kKanji) return true;
  // Kana between two kanji are a particle, or the ending of a word such as 忘れ物.
  std::size_t kana = 1;
  while (kana <= at && ScriptOf(text[at - kana]) == Script::kHiragana) ++kana;
  const bool betweenKanji = kana <= at && ScriptOf(text[at - kana]) == Script::kKanji;
  const std::u32string_view run = text.substr(at + 1 - kana, kana);
  const bool particle =
      IsIn(kParticles, before) ||
      std::ranges::any_of(kLongParticles, [&](auto p) { return run.ends_with(p); });
  return !IsIn(kPrefixes, before) && (particle || !betweenKanji || kana > 3);
}

}  // namespace tl
