/*
 * Finds what a player of the current age may spend and books purchases against the month's sum in
 * the preferences. The age picks a band, the band gives a limit, and LimitBrokenBy() tests an
 * amount without booking it. AddSpent() books without testing, so the test must come before it.
 * CheckMonth() empties a minor's sum when the stored month is not the current one.
 */
#include "regulation/rules/spending_rules.h"

#include "engine/core/debug.h"
#include "engine/services/date_time.h"
#include "regulation/anti_addiction_prefs.h"
#include "regulation/rules/player_identity.h"
#include "regulation/rules/saturate.h"

namespace tl {

namespace Prefs = AntiAddictionPrefs;

std::optional<RechargeLimitBand> SpendingRules::BandForAge(int age) {
  for (const RechargeLimitBand& band : AntiSetting::Instance()->rechargeSettings.bands) {
    // With bands of 8 to 16 and 16 to 18, an age of 16 falls in the second alone.
    if (band.minAge <= age && age < band.maxAge) return band;
  }
  return std::nullopt;
}

std::optional<RechargeLimitBand> SpendingRules::CurrentBand() {
  return BandForAge(PlayerIdentity::CurrentAge());
}

int SpendingRules::BandLimit(int age, LimitKind kind) {
  const auto band = BandForAge(age);
  if (!band) return kUnlimited;
  return kind == LimitKind::PerCharge ? band->perChargeFen : band->perMonthFen;
}

int SpendingRules::CurrentLimit(LimitKind kind) {
  return PlayerIdentity::IsAdult() ? kUnlimited : BandLimit(PlayerIdentity::CurrentAge(), kind);
}

std::optional<LimitKind> SpendingRules::LimitBrokenBy(int amount) {
  // Reaching a limit does not break it: with 18000 of 20000 fen spent, 2000 more pass and 2001 do
  // not. The sum is 64 bits wide, so it cannot overflow.
  const auto breaks = [](std::int64_t sum, int limit) { return limit >= 0 && sum > limit; };
  if (breaks(amount, PerChargeLimit())) return LimitKind::PerCharge;
  if (breaks(std::int64_t{amount} + SpentThisMonth(), PerMonthLimit())) return LimitKind::PerMonth;
  return std::nullopt;
}

int SpendingRules::SpentThisMonth() { return Prefs::SpentThisMonth.Get(); }

int SpendingRules::RemainingMonthly() {
  const int limit = PerMonthLimit();
  // The sign is tested first, for -1 less the sum spent would come out as 0, nothing left.
  return limit < 0 ? kUnlimited : std::max(0, Saturate(std::int64_t{limit} - SpentThisMonth()));
}

void SpendingRules::AddSpent(int amount) {
  if (amount <= 0) return Debug::LogWarning("regulation: {} fen is no purchase to book", amount);
  if (PlayerIdentity::IsAdult()) return;
  Prefs::SpentThisMonth.Set(Saturate(std::int64_t{SpentThisMonth()} + amount));
  Prefs::Save();
  Debug::Log("regulation: {} fen spent this month", SpentThisMonth());
}

void SpendingRules::ClearSpent() {
  Prefs::SpentThisMonth.Set(0);
  Prefs::Save();
}

void SpendingRules::CheckMonth() {
  const int month = DateTime::Now().Month();
  if (PlayerIdentity::IsAdult() || Prefs::SpendMonth.Get() == month) return;
  // Set before ClearSpent(), whose Save() then stores the month and the empty sum together.
  Prefs::SpendMonth.Set(month);
  ClearSpent();
  Debug::Log("regulation: a new month of spending begins");
}

}  // namespace tl
