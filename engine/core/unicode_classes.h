#pragma once

namespace tl {

/// Whether a code point is a letter of any script: Unicode's categories L.
bool IsLetter(char32_t character);
/// Whether a code point is a combining mark, which some scripts need to write their letters:
/// Unicode's categories M.
bool IsCombiningMark(char32_t character);

}  // namespace tl
