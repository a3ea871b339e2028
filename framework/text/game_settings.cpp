/*
 * Keeps the current language and the text setting in memory in front of the `SaveStore`, while the
 * bool and int settings go to the store at every call. Detection settles the language: the stored
 * number counts first, then the device's language, which is stored in its turn. `SetLanguage`
 * stores a change and hands it to `TextTables`, whose listeners read the language back from here.
 * While the tables start up, they call `FallBackLanguage` until a language with texts is found.
 */
#include "framework/text/game_settings.h"

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "framework/storage/save_store.h"
#include "framework/text/text_tables.h"

namespace tl::GameSettings {
namespace {

constexpr char kDefaultTextSetting[] = "default";

Static<LanguageId> current;
Static<std::string> textSetting;  // empty until read

LanguageId DeviceLanguage() {
  constexpr std::pair<SystemLanguage, LanguageId> kLanguages[] = {
      {SystemLanguage::Chinese, LanguageId::ChineseSimplified},
      {SystemLanguage::ChineseSimplified, LanguageId::ChineseSimplified},
      {SystemLanguage::Japanese, LanguageId::Japanese},
      {SystemLanguage::Russian, LanguageId::Russian},
      {SystemLanguage::Spanish, LanguageId::Spanish},
      {SystemLanguage::Korean, LanguageId::Korean},
      {SystemLanguage::German, LanguageId::German},
      {SystemLanguage::ChineseTraditional, LanguageId::ChineseTraditional},
      {SystemLanguage::French, LanguageId::French},
      {SystemLanguage::Portuguese, LanguageId::Portuguese}};
  // A device language outside the list gets English. Plain Chinese counts as simplified.
  for (const auto& [system, language] : kLanguages) {
    if (system == Application::GetSystemLanguage()) return language;
  }
  return LanguageId::English;
}

// The default of 0 is `LanguageId::None`, so a missing entry and a failed read look the same to
// `DetectLanguage`.
LanguageId StoredLanguage() {
  try {
    return static_cast<LanguageId>(SaveStore::GetInt(NameOf(SettingKey::Language), 0));
  } catch (const std::exception& error) {
    Debug::LogError("The stored language cannot be read: {}", error.what());
    return LanguageId::None;
  }
}

void Choose(LanguageId language) {
  *current = language;
  SaveStore::SetInt(NameOf(SettingKey::Language), static_cast<int>(language));
}

}  // namespace

void Init() { DetectLanguage(); }

void DetectLanguage() {
  *current = StoredLanguage();
  // Storing the device's language makes it the choice for later runs, even if the device is set to
  // another one afterwards.
  if (*current == LanguageId::None) Choose(DeviceLanguage());
}

LanguageId CurrentLanguage() {
  // This replaces None in memory only; the store is not touched.
  if (*current == LanguageId::None) *current = LanguageId::English;
  return *current;
}

void SetLanguage(LanguageId language) {
  if (language == *current) return;
  // The language must be current before the load, because `LanguageChanged` is raised during it
  // and listeners such as `LocalizedSkin` ask for `CurrentLanguage`.
  Choose(language);
  TextTables::LoadLanguage(language);
  Debug::Log("The language is now {}", NameOf(language));
}

// With Korean current on a German device, the first call gives German, the second English, and the
// third returns false. On an English device the German step drops out. English comes last, so a
// loop over this ends.
bool FallBackLanguage() {
  const LanguageId failed = CurrentLanguage();
  if (failed == LanguageId::English) return false;
  *current = failed == DeviceLanguage() ? LanguageId::English : DeviceLanguage();
  return true;
}

void Refresh() {
  // Emptying the copy makes the next `GetTextSetting` read the store.
  textSetting->clear();
  DetectLanguage();
  SettingsReset->Raise();
}

std::vector<std::string> ResetKeys() { return {NameOf(SettingKey::TextSetting)}; }

void ResetAll() {
  // The keys go first, since listeners to `SettingsReset` may read the settings during `Refresh`.
  for (const std::string& key : ResetKeys()) SaveStore::DeleteKey(key);
  Refresh();
}

void NotifyChanged() { SettingsChanged->Raise(); }

std::string GetTextSetting() {
  // Empty doubles as the mark for not read yet, so a stored empty text is fetched again at every
  // call.
  if (textSetting->empty()) {
    *textSetting = SaveStore::GetString(NameOf(SettingKey::TextSetting), kDefaultTextSetting);
  }
  return *textSetting;
}

void SetTextSetting(const std::string& text) {
  if (text == *textSetting) return;
  *textSetting = text;
  SaveStore::SetString(NameOf(SettingKey::TextSetting), text);
}

bool GetBoolSetting() { return SaveStore::GetBool(NameOf(SettingKey::BoolSetting), false); }
void SetBoolSetting(bool value) { SaveStore::SetBool(NameOf(SettingKey::BoolSetting), value); }

int GetIntSetting() { return SaveStore::GetInt(NameOf(SettingKey::IntSetting), 0); }

void SetIntSetting(int value) {
  SaveStore::SetInt(NameOf(SettingKey::IntSetting), value);
  Debug::Log("The number setting is now {}", value);
}

}  // namespace tl::GameSettings
