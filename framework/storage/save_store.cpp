/*
 * Turns every value into text and sends it down one of two routes, cloud or preferences. The typed
 * setters and getters go through SetString and GetString, which put the prefix on the key and
 * choose the route afresh at each call. Neither route falls back on the other, so a value written
 * while the cloud was enabled is not looked for there once it is switched off. Sets and joins do
 * not call Save themselves; deletes from the preferences do.
 */
#include "framework/storage/save_store.h"

#include "engine/core/debug.h"
#include "engine/core/strings.h"
#include "engine/services/number_text.h"
#include "engine/services/player_prefs.h"
#include "engine/services/ubiquitous_store.h"
#include "framework/storage/cloud_key_value_store.h"

namespace tl {
namespace {

std::string_view BoolText(bool value) { return value ? "1" : "0"; }

}  // namespace

void SaveStore::SetKeyPrefix(std::string_view prefix) {
  // Setting the same prefix again raises nothing. A new one moves no stored value: what was saved
  // under the old prefix is found again only when that prefix is back.
  if (prefix == *keyPrefix_) return;
  *keyPrefix_ = prefix;
  KeyPrefixChanged->Raise();
}

std::string SaveStore::BuildKey(std::string_view key) {
  // With the prefix "p1" the key "gold" becomes "p1_gold"; with none it stays "gold".
  return KeyPrefix().empty() ? std::string(key) : fmt::format("{}_{}", KeyPrefix(), key);
}

bool SaveStore::IsCloudEnabled() { return CloudKeyValueStore::IsEnabled(); }

void SaveStore::SetString(std::string_view key, std::string_view value, bool useCloud) {
  const std::string built = BuildKey(key);
  if (TakesCloudRoute(useCloud)) {
    Log(fmt::format("Cloud write {}: {}", built, value));
    CloudKeyValueStore::SaveString(built, std::string(value));
  } else {
    PlayerPrefs::SetString(built, value);
    Log(fmt::format("Preferences write {} = {}", built, value));
  }
}

void SaveStore::SetInt(std::string_view key, int value, bool useCloud) {
  SetString(key, std::to_string(value), useCloud);
}

void SaveStore::SetFloat(std::string_view key, float value, bool useCloud) {
  SetString(key, FloatText(value), useCloud);
}

void SaveStore::SetBool(std::string_view key, bool value, bool useCloud) {
  SetString(key, BoolText(value), useCloud);
}

void SaveStore::JoinString(std::string_view key, TextJoin join, std::function<void()> kept,
                           bool useCloud) {
  const std::string built = BuildKey(key);
  if (TakesCloudRoute(useCloud)) {
    Log("Cloud join " + built);
    CloudKeyValueStore::JoinString(built, std::move(join), std::move(kept));
  } else {
    PlayerPrefs::JoinString(built, std::move(join), std::move(kept));
    Log("Preferences join " + built);
  }
}

std::string SaveStore::GetString(std::string_view key, std::string_view fallback, bool useCloud) {
  const std::string built = BuildKey(key);
  const bool cloud = TakesCloudRoute(useCloud);
  std::string value = cloud ? CloudKeyValueStore::GetString(built, std::string(fallback))
                            : PlayerPrefs::GetString(built, fallback);
  Log(fmt::format("{} read {}: {}", cloud ? "Cloud" : "Preferences", built, value));
  return value;
}

int SaveStore::GetInt(std::string_view key, int fallback, bool useCloud) {
  // The fallback makes the round trip as text: 7 goes down as "7" and is parsed like a stored
  // value.
  return ParseInt(GetString(key, std::to_string(fallback), useCloud));
}

float SaveStore::GetFloat(std::string_view key, float fallback, bool useCloud) {
  return ParseFloat(GetString(key, FloatText(fallback), useCloud));
}

bool SaveStore::GetBool(std::string_view key, bool fallback, bool useCloud) {
  // Just the text "1" is true; "0", "true" and an empty text read as false.
  return GetString(key, BoolText(fallback), useCloud) == BoolText(true);
}

bool SaveStore::HasKey(std::string_view key, bool useCloud) {
  const std::string built = BuildKey(key);
  return TakesCloudRoute(useCloud) ? CloudKeyValueStore::HasString(built)
                                   : PlayerPrefs::HasKey(built);
}

void SaveStore::DeleteKey(std::string_view key, bool useCloud) {
  // The route is passed on explicitly, since HasKey by default looks in the preferences. A missing
  // key ends here, with no save.
  if (!HasKey(key, useCloud)) return;
  const std::string built = BuildKey(key);
  Log("Delete " + built);
  if (TakesCloudRoute(useCloud)) {
    CloudKeyValueStore::DeleteString(built);
  } else {
    PlayerPrefs::DeleteKey(built);
    Save();
  }
}

void SaveStore::DeleteAll(bool useCloud) {
  if (useCloud) return Debug::LogError("The cloud store cannot be wiped as a whole");
  PlayerPrefs::DeleteAll();
  Save();
}

bool SaveStore::Save() {
  const bool preferencesKept = PlayerPrefs::Save();
  // Runs even when the preferences failed, so that trouble in one store does not keep the other
  // from being flushed.
  const bool cloudKept = !IsCloudEnabled() || CloudKeyValueStore::Synchronize();
  if (preferencesKept && cloudKept) return true;
  SaveFailed->Raise();
  return false;
}

void SaveStore::Synchronize(bool useCloud) {
  // The cast gives both branches the type void. It also drops the result, so a failed
  // synchronisation raises no SaveFailed here.
  TakesCloudRoute(useCloud) ? void(CloudKeyValueStore::Synchronize())
                            : PlayerPrefs::TakeInOutsideChanges();
}

bool SaveStore::CanSave() {
  // The phone's store keeps its values in a file of its own here, which may be in the way when
  // the settings file is not.
  const bool prefs = PlayerPrefs::CanSave();
  // The preferences were tried beforehand, so a failing cloud check cannot skip them and both can
  // log their reason.
  return IsCloudEnabled() ? NSUbiquitousKeyValueStore::CanSave() && prefs : prefs;
}

void SaveStore::Log(std::string_view message) {
  if (*LoggingEnabled) Debug::Write(LogLevel::Info, message);
}

}  // namespace tl
