#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/scene/mono_behaviour.h"
#include "regulation/rules/play_time_rules.h"
#include "regulation/rules/player_identity.h"
#include "regulation/rules/spending_rules.h"

namespace tl {

/// Runs the play-time regulation. Its bases hold the rules and know of no window; the manager
/// decides when to apply them, and what the player is shown.
class AntiAddictionManager : public MonoBehaviour,
                             public PlayerIdentity,
                             public PlayTimeRules,
                             public SpendingRules {
 public:
  using TickHandler = Listener<>;
  /// Played time has been counted.
  static inline Static<Event<>> TimeTicked;
  /// After a verification or a guest's login, and whenever the page changes.
  static inline Static<Event<>> IdentityChanged;

  float lastTickTime = 0;  // game time; not yet set while 0
  bool pauseCounting = false;
  bool countingEnabled = false;  // from the holiday service's answer on
  bool started = false;

  /// Made on first use, and kept across scene loads.
  static Ref<AntiAddictionManager> Instance();
  /// Begins if the settings, the device and its language call for it.
  static void StartIfRequired();
  static bool IsDevicePlayer();
  static bool IsChineseSystemLanguage();
  static bool IsRegulatedPlatform() { return IsDevicePlayer() && IsChineseSystemLanguage(); }

  /// The first check follows a second later.
  void Begin();
  bool IsStarted() const { return started; }

  /// True when the player must stop, and then asks for the notice that says so.
  bool CheckPlayTime() const;
  /// Asks for consent, unless it is given or not needed.
  static void CheckPrivacy();
  static void OpenPrivacy();
  static void OpenRealNameIfNeeded();

  /// Only the birth date is kept.
  void SetVerified(std::string_view idNumber);
  void GuestLogin(bool byService);
  static void ResetAll();

  using PlayTimeRules::LimitSeconds, PlayTimeRules::NewDayCheck, PlayTimeRules::PlayedSeconds;
  using PlayTimeRules::RemainingMinutes, PlayTimeRules::RemainingSeconds;
  using SpendingRules::BandForAge, SpendingRules::BandLimit;

  /// Whether a purchase of so many fen is allowed. A minor is told which limit forbids it, and
  /// anyone that an amount of zero or less buys nothing.
  bool CanRecharge(int amount) const;

  static bool IsPlayTimeLabelVisible();
  static Ref<Transform> NoticeParent();

  static void Describe(Type<AntiAddictionManager>& type);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void InitialCheck();
  void RemindOrTurnAway() const;
  Coroutine RemindOrTurnAwayOnceAnswered();
  Coroutine QueryHoliday();
  void OnTick() const;
  void OnPageChanged(WindowId, WindowId) { IdentityChanged->Raise(); }
};

}  // namespace tl
