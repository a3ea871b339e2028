#pragma once

#include <cstddef>
#include <string_view>

namespace tl {

/// The rules by which a line of Japanese may end. The general rules of line breaking let a line
/// end between any two characters of Japanese; a reader expects more.

/// Closing brackets and quotes, stops and commas, small kana, the long-vowel mark and the
/// repetition marks stay with the character before them.
bool MayNotBeginLine(char32_t c);
/// Opening brackets and quotes stay with the character after them.
bool MayNotEndLine(char32_t c);

/// Whether the text is Japanese: it has kana, which no other language writes.
bool IsJapanese(std::u32string_view text);

/// Whether a phrase ends after the character at `at`, so that a line of Japanese breaks well there:
/// after a stop or a closing bracket, before an opening one, where a particle or a word's ending in
/// kana meets the next word, and between a word in katakana and one in kanji. A word in kanji or
/// katakana, or a number, stays whole.
bool EndsPhrase(std::u32string_view text, std::size_t at);

}  // namespace tl
