/*
 * Fills the settings asset's menu with commands that put the regulation into a chosen state, such
 * as guest, adult, minor, played out or charged with purchases. Commands are plain functions, with
 * or without the setting as argument, so what else varies is fixed through template arguments.
 * Those wrapped in WhilePlaying do nothing unless the application is playing; the others run at
 * any time.
 */
#include "regulation/test_commands.h"

#include "engine/core/application.h"
#include "engine/core/describe.h"
#include "engine/services/date_time.h"
#include "regulation/anti_addiction_manager.h"
#include "regulation/anti_addiction_prefs.h"
#include "regulation/windows/anti_addiction_notice_window.h"
#include "regulation/windows/privacy_consent_window.h"
#include "regulation/windows/real_name_window.h"

namespace tl {
namespace {

using Manager = AntiAddictionManager;

// No county has the code 110000, so nobody has these numbers.
constexpr char kAdultNumber[] = "110000199001010005";
// The last digit is a true check character: the weighted sum of the first 17 is 89, which leaves 1
// when divided by 11, and kCheckCharacters[1] is 0.
constexpr char kOtherAdultNumber[] = "110000198001010000";
constexpr int kMinorAge = 12;

/// Of someone who is a minor in whatever year it is asked for. Only its date is read.
std::string MinorNumber() {
  // In 2030 this gives 110000201801010000. Born on 1 January, the player is 12 all year round. The
  // last digit is fixed, so the number need not pass IsValidId18().
  return "110000" + std::to_string(DateTime::Now().Year() - kMinorAge) + "01010000";
}

void Begin() { Manager::Instance()->Begin(); }
void EndPlayTime(AntiSetting& setting) {
  // The default of 180 minutes gives 10800 seconds, which also exceeds the default limits of
  // workdays and guests.
  Manager::SetPlayedSeconds(Manager::SecondsIn(setting.holidayMinutes));
}
void OpenPrivacyIfShown(AntiSetting& setting) {
  if (setting.showPrivacy) PrivacyConsentWindow::Open();
}

void BecomeGuest() { Manager::Instance()->GuestLogin(true); }
void BecomeAdult() { Manager::Instance()->SetVerified(kAdultNumber); }
void BecomeMinor() { Manager::Instance()->SetVerified(MinorNumber()); }
void VerifyPending() { RealNameWindow::StartVerification("测试甲", kAdultNumber, "pending"); }
void VerifyGranted() { RealNameWindow::StartVerification("测试乙", kOtherAdultNumber, "granted"); }
void OpenOutsideHours() { AntiAddictionNoticeWindow::Open(NoticeMode::OutsidePlayHours); }
void ForgetSpending() { AntiAddictionPrefs::SpentThisMonth.Set(0); }

template <int yuan>
void Buy() {
  // Buy<60> tries 6000 fen. The amount is a template argument because a command is passed no
  // number.
  constexpr int kFen = yuan * kFenPerYuan;
  if (Manager::Instance()->CanRecharge(kFen)) Manager::AddSpent(kFen);
}

template <void (*command)()>
void WhilePlaying() {
  if (Application::IsPlaying()) command();
}

}  // namespace

void DescribeTestCommands(Type<AntiSetting>& type) {
  type.Command("开启防沉迷系统", &Begin)
      .Command("清除游玩信息", &AntiAddictionPrefs::ResetPlayData)
      .Command("清除实名制信息", &WhilePlaying<Manager::ClearRealName>)
      .Command("设置游玩结束", &EndPlayTime)
      .Command("设置游客模式", &WhilePlaying<BecomeGuest>)
      .Command("请求认证中", &WhilePlaying<VerifyPending>)
      .Command("请求认证成功", &WhilePlaying<VerifyGranted>)
      .Command("设置成年人", &WhilePlaying<BecomeAdult>)
      .Command("设置未成年人", &WhilePlaying<BecomeMinor>)
      .Command("打开实名制窗口", &WhilePlaying<RealNameWindow::Open>)
      .Command("打开每日限时窗口", &WhilePlaying<OpenOutsideHours>)
      .Command("打开隐私政策", &PrivacyConsentWindow::Open)
      .Command("测试充值1元", &WhilePlaying<Buy<1>>)
      .Command("测试充值10元", &WhilePlaying<Buy<10>>)
      .Command("测试充值50元", &WhilePlaying<Buy<50>>)
      .Command("测试充值60元", &WhilePlaying<Buy<60>>)
      .Command("测试充值100元", &WhilePlaying<Buy<100>>)
      .Command("测试充值110元", &WhilePlaying<Buy<110>>)
      .Command("清空充值信息", &WhilePlaying<ForgetSpending>)
      .Command("隐私", &OpenPrivacyIfShown);
}

}  // namespace tl
