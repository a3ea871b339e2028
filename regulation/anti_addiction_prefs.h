#pragma once

#include <string>
#include <string_view>

/// What the regulation remembers between runs. It stays on this device, outside the saved game and
/// the cloud. A write reaches the disk at the next `Save`.
namespace tl::AntiAddictionPrefs {

std::string MakeKey(std::string_view name);
std::string GetString(std::string_view name);
void SetString(std::string_view name, std::string_view value);
int GetInt(std::string_view name);
void SetInt(std::string_view name, int value);
float GetFloat(std::string_view name);
void SetFloat(std::string_view name, float value);
void Save();

struct StoredText {
  const char* name;
  std::string Get() const { return GetString(name); }
  void Set(std::string_view value) const { SetString(name, value); }
};

struct StoredInt {
  const char* name;
  int Get() const { return GetInt(name); }
  void Set(int value) const { SetInt(name, value); }
};

struct StoredFlag {
  const char* name;
  bool Get() const { return GetInt(name) == 1; }
  void Set(bool value) const { SetInt(name, value ? 1 : 0); }
};

inline constexpr StoredText LastPlayDate{"LastPlayDate"};
inline constexpr StoredText BirthDate{"BirthDate"};  // empty: not verified
inline constexpr StoredInt PlayedSecondsToday{"PlayedSecondsToday"};
inline constexpr StoredInt GuestPlayedSeconds{"GuestPlayedSeconds"};  // of all days
inline constexpr StoredInt SpendMonth{"SpendMonth"};                  // 1 to 12
inline constexpr StoredInt SpentThisMonth{"SpentThisMonth"};          // fen
inline constexpr StoredFlag IsGuest{"IsGuest"};
inline constexpr StoredFlag PrivacyAgreed{"PrivacyAgreed"};

/// Forgets the played time, guest mode and the consent. It does not save.
void ResetPlayData();

}  // namespace tl::AntiAddictionPrefs
