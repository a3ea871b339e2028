#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/static.h"

namespace tl {

/// The one persistent store of the game's own data. Every value is kept as text, in exactly one of
/// two places: the cloud store when that is enabled and `useCloud` is true, else `PlayerPrefs`.
class SaveStore {
 public:
  using KeyPrefixChangedHandler = Listener<>;

  static inline Static<Event<>> KeyPrefixChanged;
  static inline Static<bool> LoggingEnabled;
  /// Another device or program has changed what is stored, and its values are taken in: the cloud
  /// store on a phone, or the settings file. The application manager raises it.
  static inline Static<Event<>> ChangedElsewhere;
  /// A save could not be kept. The log says why.
  static inline Static<Event<>> SaveFailed;

  /// When not empty, it and "_" go in front of every key.
  static const std::string& KeyPrefix() { return *keyPrefix_; }
  static void SetKeyPrefix(std::string_view prefix);
  static std::string BuildKey(std::string_view key);

  static bool IsCloudEnabled();

  static void SetString(std::string_view key, std::string_view value, bool useCloud = true);
  static void SetInt(std::string_view key, int value, bool useCloud = true);
  static void SetFloat(std::string_view key, float value, bool useCloud = true);
  static void SetBool(std::string_view key, bool value, bool useCloud = true);

  /// What a join makes of the stored text, or of none.
  using TextJoin = std::function<std::string(const std::optional<std::string>& stored)>;
  /// Sets the key to what `join` makes of the text stored there at the moment of each write, as
  /// one step with it, so that no other copy's save falls between and none is written over. A
  /// failed write keeps the join for the next; once a write keeps it, `kept` is called. Until
  /// then a read of the key gives what the store holds.
  static void JoinString(std::string_view key, TextJoin join, std::function<void()> kept,
                         bool useCloud = true);

  static std::string GetString(std::string_view key, std::string_view fallback,
                               bool useCloud = true);
  /// These two throw std::invalid_argument when the stored text is not a number.
  static int GetInt(std::string_view key, int fallback, bool useCloud = true);
  static float GetFloat(std::string_view key, float fallback, bool useCloud = true);
  static bool GetBool(std::string_view key, bool fallback, bool useCloud = true);

  /// Unlike the others, it looks in `PlayerPrefs` unless told otherwise.
  static bool HasKey(std::string_view key, bool useCloud = false);
  /// Saves at once.
  static void DeleteKey(std::string_view key, bool useCloud = true);
  /// Wipes `PlayerPrefs`. With `useCloud` it is refused, on every platform.
  static void DeleteAll(bool useCloud);

  /// Flushes `PlayerPrefs`, and where the cloud store is enabled, it too, though it flushes itself
  /// on every change: an earlier flush may have failed. False, and `SaveFailed` raised, when what
  /// was set could not be kept.
  static bool Save();
  /// Takes in what other devices or programs have stored by now, on the route that `useCloud`
  /// chooses, so that a read gives their values. What is set here and not yet saved stays.
  static void Synchronize(bool useCloud = true);
  /// Whether this device can keep what is saved, as `PlayerPrefs` and, on the cloud route, the
  /// cloud store find by trying. When not, the log says why.
  static bool CanSave();

  static void Log(std::string_view message);

 private:
  static bool TakesCloudRoute(bool useCloud) { return IsCloudEnabled() && useCloud; }

  static inline Static<std::string> keyPrefix_;
};

}  // namespace tl
