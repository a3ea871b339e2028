/*
 * Stores the regulation's values in PlayerPrefs, giving each name a common prefix so that it
 * cannot clash with unprefixed keys.
 */
#include "regulation/anti_addiction_prefs.h"

#include "engine/services/player_prefs.h"

namespace tl::AntiAddictionPrefs {

// "IsGuest" becomes "Regulation.IsGuest"; with another prefix, values already stored would no
// longer be found.
std::string MakeKey(std::string_view name) { return std::string("Regulation.").append(name); }

std::string GetString(std::string_view name) { return PlayerPrefs::GetString(MakeKey(name)); }
void SetString(std::string_view name, std::string_view value) {
  PlayerPrefs::SetString(MakeKey(name), value);
}

int GetInt(std::string_view name) { return PlayerPrefs::GetInt(MakeKey(name)); }
void SetInt(std::string_view name, int value) { PlayerPrefs::SetInt(MakeKey(name), value); }

float GetFloat(std::string_view name) { return PlayerPrefs::GetFloat(MakeKey(name)); }
void SetFloat(std::string_view name, float value) { PlayerPrefs::SetFloat(MakeKey(name), value); }

void Save() { PlayerPrefs::Save(); }

// The birth date and the spending values are not touched here; ResetAll calls ClearRealName and
// ClearSpent after this.
void ResetPlayData() {
  LastPlayDate.Set("");
  PlayedSecondsToday.Set(0);
  GuestPlayedSeconds.Set(0);
  IsGuest.Set(false);
  PrivacyAgreed.Set(false);
}

}  // namespace tl::AntiAddictionPrefs
