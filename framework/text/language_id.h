#pragma once

#include "engine/core/named_enum.h"

namespace tl {

/// The numbers are stored, and the names also name skins and pictures.
NAMED_ENUM(LanguageId, None = 0, ChineseSimplified = 1001, English, Japanese, Russian, Spanish,
           Korean, German, ChineseTraditional, French, Portuguese);

}  // namespace tl
