#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace tl {

/// One character of a text, with what the tags around it say.
struct MarkedCharacter {
  char32_t code = 0;
  bool isTag = false;  // it spells a tag, and is not shown
  bool bold = false;
  float scale = 1;  // of the text's own size
  std::optional<Color32> color = {};
};

/// Reads `<b>`, `<color=#RRGGBB>` (or `#RRGGBBAA`), `<size=40>` and `<size=80%>`, and their closing
/// tags; they nest. Anything else between angle brackets is plain text.
std::vector<MarkedCharacter> ReadMarkup(std::u32string_view text, float fontSize);

}  // namespace tl
