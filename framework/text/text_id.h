#pragma once

#include "engine/core/named_enum.h"

namespace tl {

/// The texts of the interface. A member's number is the key of its row in every table of
/// resources/text/tables, so new ones go just before the closing story's.
NAMED_ENUM(TextId, None, Continue, NewGame, Levels, Settings, Credits, Quit, Play, Back, Music,
           Sound, Language, Restart, Home, Resume, Paused, Cancel, NewGameQuestion, NewGameWarning,
           Privacy, AgeRating, CreditsLine, Fonts, Libraries, TheEnd, Thanks, MessageDone,
           MessageLeaving, MessageLevelBroken, MessageProgressNotKept, MessageNotSaved,
           Ending1 = 101, Ending2, Ending3, Ending4, Ending5, Ending6);

}  // namespace tl
