#pragma once

#include <string_view>

namespace tl {

/// Orders texts as a reader expects: punctuation, digits, then letters whatever their accents and
/// case, which only break ties (plain first, then lower case first). Gives -1, 0 or 1.
int CompareCultureAware(std::string_view a, std::string_view b);

}  // namespace tl
