#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "framework/text/language_id.h"

namespace tl {

/// A member's name is its key in the `SaveStore`.
NAMED_ENUM(SettingKey, TextSetting = 2, Language, BoolSetting, IntSetting, PageSetting);

/// The current language, and three small settings, all kept in the `SaveStore`.
namespace GameSettings {

inline Static<Event<>> SettingsChanged;
inline Static<Event<>> SettingsReset;

void Init();
/// Takes the stored language. With none, or one that is no number, it stores the device's.
void DetectLanguage();

/// English until one is detected.
LanguageId CurrentLanguage();
/// Stores it and loads its texts, unless it is current already.
void SetLanguage(LanguageId language);
/// For when the current language proves to have no texts: tries the device's, then English. False
/// when nothing is left to try. What is stored stays.
bool FallBackLanguage();

/// Reads everything from the store again, and raises `SettingsReset`.
void Refresh();
/// What `ResetAll` deletes. The language is not among them.
std::vector<std::string> ResetKeys();
void ResetAll();
void NotifyChanged();

std::string GetTextSetting();
void SetTextSetting(const std::string& text);
bool GetBoolSetting();
void SetBoolSetting(bool value);
int GetIntSetting();
void SetIntSetting(int value);

}  // namespace GameSettings
}  // namespace tl
