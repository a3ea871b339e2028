#pragma once

namespace tl {

/// The side of `AntiAddictionManager` that knows who is playing, going by the stored values:
/// nobody known, a guest, a minor or an adult.
class PlayerIdentity {
 public:
  static constexpr int kUnknownAge = -1;

  static bool IsGuest();
  static bool HasIdentity();
  /// In full years; unknown without a birth date that reads as a date.
  static int CurrentAge();
  static bool IsAdult();
  /// Whether this player's time is counted.
  static bool ShouldCount() { return IsGuest() || !IsAdult(); }

  static void ClearRealName();
};

}  // namespace tl
