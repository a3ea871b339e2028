#pragma once

#include <optional>

#include "regulation/anti_setting.h"

namespace tl {

inline constexpr int kFenPerYuan = 100;

enum class LimitKind { PerMonth = 0, PerCharge = 1 };

/// The side of `AntiAddictionManager` that knows what a minor may spend, and keeps the account of
/// this month's purchases. Amounts are in fen, and any negative limit is no limit.
class SpendingRules {
 public:
  static constexpr int kUnlimited = -1;

  static std::optional<RechargeLimitBand> BandForAge(int age);
  static std::optional<RechargeLimitBand> CurrentBand();
  static int BandLimit(int age, LimitKind kind);
  static int PerChargeLimit() { return CurrentLimit(LimitKind::PerCharge); }
  static int PerMonthLimit() { return CurrentLimit(LimitKind::PerMonth); }

  static int SpentThisMonth();
  static int RemainingMonthly();
  /// An adult's purchases are not booked, nor amounts of zero or less.
  static void AddSpent(int amount);
  static void ClearSpent();
  /// Starts this month's account, unless it has been started. The year is not compared.
  static void CheckMonth();

 protected:
  /// The limit that a purchase would break, if any.
  static std::optional<LimitKind> LimitBrokenBy(int amount);

 private:
  static int CurrentLimit(LimitKind kind);
};

}  // namespace tl
