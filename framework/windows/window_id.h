#pragma once

#include "engine/core/named_enum.h"

namespace tl {

/// Pages and windows share one numbering. The application manager's registries give each its
/// prefab.
NAMED_ENUM(WindowId, None = 0, MainPage = 1, BoardPage = 2, LevelSelect = 3, StoryPage = 4,
           Settings = 7, GameMenu = 9, Credits = 19, ConfirmNewGame = 22, RealName = 24,
           Notice = 25, PrivacyConsent = 26, PrivacyPolicy = 27, AgeRating = 28);

}  // namespace tl
