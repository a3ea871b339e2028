#include "engine/core/unicode_classes.h"

#include <algorithm>
#include <span>

namespace tl {
namespace {

/// The first and the last code point of a run.
struct CodeRange {
  char32_t first, last;
};

#include "engine/core/unicode_tables.inc"

/// `ranges` are in order and apart.
bool IsIn(std::span<const CodeRange> ranges, char32_t character) {
  const auto range = std::ranges::lower_bound(ranges, character, {}, &CodeRange::last);
  return range != ranges.end() && range->first <= character;
}

}  // namespace

bool IsLetter(char32_t character) { return IsIn(kLetters, character); }

bool IsCombiningMark(char32_t character) { return IsIn(kMarks, character); }

}  // namespace tl
