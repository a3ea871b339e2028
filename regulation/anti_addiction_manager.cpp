/*
 * Applies the play-time and spending rules and opens the notices they call for. StartIfRequired
 * leads to Begin, which schedules InitialCheck; for anyone but an adult, that asks the holiday
 * service and gives the first notice. Once the answer is in, Update adds played time in slices and
 * rechecks the rules after each. Verification and guest login store the new identity first and
 * then raise IdentityChanged, while CanRecharge is asked separately for each purchase.
 */
#include "regulation/anti_addiction_manager.h"

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/services/www.h"
#include "framework/app/app_manager.h"
#include "framework/windows/window_manager.h"
#include "regulation/anti_addiction_prefs.h"
#include "regulation/identity/id_card_validator.h"
#include "regulation/widgets/floating_notice.h"
#include "regulation/windows/anti_addiction_notice_window.h"
#include "regulation/windows/privacy_consent_window.h"
#include "regulation/windows/real_name_window.h"

namespace tl {
namespace {

namespace Prefs = AntiAddictionPrefs;
using Notice = AntiAddictionNoticeWindow;

constexpr float kFirstCheckDelay = 1;  // seconds
constexpr float kTickSeconds = 15;
constexpr std::string_view kWorkdayAnswer = "0";
constexpr char kNoAmount[] = "充值金额须大于0";

Static<Ref<AntiAddictionManager>> instance;

}  // namespace

REGISTER_TYPE(AntiAddictionManager, MonoBehaviour);

// Begin passes this method's name to Invoke as a string, so the two spellings must match.
void AntiAddictionManager::Describe(Type<AntiAddictionManager>& type) {
  type.Method("InitialCheck", &AntiAddictionManager::InitialCheck);
}

Ref<AntiAddictionManager> AntiAddictionManager::Instance() {
  if (!*instance) {
    *instance = GameObject::Create("AntiAddictionManager")->AddComponent<AntiAddictionManager>();
  }
  return *instance;
}

void AntiAddictionManager::Awake() { DontDestroyOnLoad(gameObject); }

void AntiAddictionManager::OnEnable() {
  WindowManager::PageChanged->Add(this, &AntiAddictionManager::OnPageChanged);
}

void AntiAddictionManager::OnDisable() {
  WindowManager::PageChanged->Remove(this, &AntiAddictionManager::OnPageChanged);
}

// When regulation is not called for, Instance is not touched, so this creates no game object.
void AntiAddictionManager::StartIfRequired() {
  const AssetRef<AntiSetting> setting = AntiSetting::Instance();
  if (setting && setting->enableRegulation && IsRegulatedPlatform()) Instance()->Begin();
}

bool AntiAddictionManager::IsDevicePlayer() {
  return Application::IsMobilePlatform() || Application::Platform() == RuntimePlatform::OSXPlayer ||
         Application::Platform() == RuntimePlatform::WindowsPlayer;
}

bool AntiAddictionManager::IsChineseSystemLanguage() {
  return Application::IsChineseSystemLanguage();
}

// A second call changes nothing. Without a project name, started stays false, and CanRecharge then
// lets any positive amount through.
void AntiAddictionManager::Begin() {
  Debug::Log("regulation: beginning");
  const AssetRef<AntiSetting> setting = AntiSetting::Instance();
  if (started || !setting) return;
  if (setting->projectName.empty()) {
    return Debug::LogError("the regulation stays off: its settings have no projectName");
  }
  started = true;
  Invoke("InitialCheck", kFirstCheckDelay);
}

// An adult gets only the privacy check. For others the first notice waits for the holiday answer
// only if it could change the outcome; a player without an identity is reminded at once.
void AntiAddictionManager::InitialCheck() {
  if (!IsAdult()) {
    StartCoroutine(QueryHoliday());
    if (HasIdentity() && DependsOnHoliday()) {
      StartCoroutine(RemindOrTurnAwayOnceAnswered());
    } else {
      RemindOrTurnAway();
    }
    CheckMonth();
  }
  CheckPrivacy();
}

// CheckPlayTime opens its own notice when it returns true, so the reminder appears only when that
// one does not.
void AntiAddictionManager::RemindOrTurnAway() const {
  if (!HasIdentity() || !CheckPlayTime()) Notice::Open(NoticeMode::Reminder);
}

Coroutine AntiAddictionManager::RemindOrTurnAwayOnceAnswered() {
  while (!countingEnabled) co_yield NextFrame{};
  RemindOrTurnAway();
}

// While countingEnabled is false, Update counts nothing and RemindOrTurnAwayOnceAnswered keeps
// waiting.
Coroutine AntiAddictionManager::QueryHoliday() {
  countingEnabled = false;
  Debug::Log("regulation: asking whether today is a holiday");
  const auto request = WWW::Get(AntiSetting::Instance()->holidayServiceUrl);
  co_yield request;
  isHoliday = request->Text() != kWorkdayAnswer;  // so a failure counts as a holiday
  Debug::Log("regulation: holiday is {}, by the answer {}", isHoliday,
             QuoteForLog(request->Text()));
  // Set last, since it releases the waiting code, which needs isHoliday to be settled.
  countingEnabled = true;
}

void AntiAddictionManager::Update() {
  if (!countingEnabled || pauseCounting || !HasIdentity() || !ShouldCount()) return;
  const float now = Time::GameTime();
  // The first pass only sets the starting point: elapsed is then 0 and the method returns.
  if (lastTickTime <= 0) lastTickTime = now;
  const float elapsed = now - lastTickTime;
  // With the last tick at 100, nothing happens at 115; at 115.2 the elapsed 15.2 seconds count as
  // 15, and the next slice starts from 115.2.
  if (elapsed <= kTickSeconds) return;
  lastTickTime = now;
  AddPlayedSeconds(Mathf::ToInt(elapsed));
  OnTick();
}

// Runs after the played seconds are added, so listeners and checks work with the new total.
void AntiAddictionManager::OnTick() const {
  TimeTicked->Raise();
  CheckPlayTime();
  CheckMonth();
}

// False does not prove that play is allowed: it is also returned while the real-name window is
// open, so that no notice interrupts the player there.
bool AntiAddictionManager::CheckPlayTime() const {
  if (IsAdult() || !IsOutsidePlayHours() || RealNameWindow::IsOpen()) return false;
  Notice::Open(NoticeMode::OutsidePlayHours);
  return true;
}

void AntiAddictionManager::CheckPrivacy() {
  if (AntiSetting::Instance()->showPrivacy && !Prefs::PrivacyAgreed.Get()) OpenPrivacy();
}

void AntiAddictionManager::OpenPrivacy() { PrivacyConsentWindow::Open(); }

// A guest is asked again even if an identity is present.
void AntiAddictionManager::OpenRealNameIfNeeded() {
  if (!IsAdult() && (!HasIdentity() || IsGuest())) RealNameWindow::Open();
}

// Both values are stored before IsAdult is consulted, and listeners are told last, so they find
// the new state.
void AntiAddictionManager::SetVerified(std::string_view idNumber) {
  Prefs::BirthDate.Set(IdCardValidator::BirthDateFromId(idNumber));
  Prefs::IsGuest.Set(false);
  Prefs::Save();
  Debug::Log("regulation: verified as {}", IsAdult() ? "an adult" : "a minor");
  if (!IsAdult()) Notice::Open(NoticeMode::MinorVerified);
  FloatingNotice::Show(AntiSetting::Instance()->verifiedText);
  IdentityChanged->Raise();
}

// The caller's flag changes only the floating text. The guest reminder is held back while counting
// is paused, but the identity change is announced regardless.
void AntiAddictionManager::GuestLogin(bool byService) {
  Prefs::IsGuest.Set(true);
  Prefs::Save();
  Debug::Log("regulation: playing as a guest");
  const AssetRef<AntiSetting> setting = AntiSetting::Instance();
  FloatingNotice::Show(byService ? setting->guestVerifiedText : setting->guestLoginText);
  if (!pauseCounting) Notice::Open(NoticeMode::GuestReminder);
  IdentityChanged->Raise();
}

void AntiAddictionManager::ResetAll() {
  Prefs::ResetPlayData();
  ClearRealName();
  ClearSpent();
}

// The amount is checked first, so zero is refused even when regulation has not started. Guests and
// players without an identity are refused with no notice from here, so the caller has to react to
// the result.
bool AntiAddictionManager::CanRecharge(int amount) const {
  if (amount <= 0) {
    Debug::LogWarning("regulation: {} fen is no purchase", amount);
    FloatingNotice::Show(kNoAmount, NoticeStyle::Error);
    return false;
  }
  if (!started) return true;
  if (IsGuest() || !HasIdentity()) return false;
  // An empty result means that no limit stands in the way.
  const std::optional<LimitKind> broken = LimitBrokenBy(amount);
  if (!broken) return true;
  Notice::Open(broken == LimitKind::PerCharge ? NoticeMode::PerChargeLimit
                                              : NoticeMode::MonthlyLimit);
  return false;
}

bool AntiAddictionManager::IsPlayTimeLabelVisible() {
  return HasIdentity() && !IsAdult() && WindowManager::CurrentPageId() == AntiSetting::MainPageId();
}

Ref<Transform> AntiAddictionManager::NoticeParent() { return AppManager::Instance()->noticeRoot; }

}  // namespace tl
