/*
 * Checks the rules on age, play time and spending mainly through the manager, with a clock that
 * the tests set and a web that answers from a script. Each test prepares stored preferences and
 * settings, starts the regulation through Begin or the manager's own Begin, and then asks the
 * manager what it allows. Stored preferences outlast Restart, whereas time and money counted in a
 * run are moved on by its ticks and purchases. Amounts of money are in hundredths of a yuan.
 */
#include <climits>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/core/type_info.h"
#include "framework/windows/window_manager.h"
#include "tests/regulation/regulation_test.h"

namespace tl {
namespace {

using Rules = RegulationTest;

TEST_F(Rules, StartOnlyOnADevicePlayerInSimplifiedChinese) {
  using enum RuntimePlatform;
  using enum SystemLanguage;
  // Plain Chinese counts as simplified. One wrong condition is enough to keep the regulation off.
  const std::tuple<RuntimePlatform, SystemLanguage, bool, bool> cases[] = {
      {Android, Chinese, true, true},
      {OSXPlayer, ChineseSimplified, true, true},
      {WindowsPlayer, ChineseSimplified, true, true},
      {Desktop, ChineseSimplified, true, false},
      {IPhonePlayer, ChineseTraditional, true, false},
      {IPhonePlayer, ChineseSimplified, false, false},
  };
  for (const auto& [platform, language, enabled, starts] : cases) {
    // Restart puts back the phone and its language, so the case's values are set after it.
    Restart();
    profile.platform = platform;
    profile.systemLanguage = language;
    Setting().enableRegulation = enabled;
    AntiAddictionManager::StartIfRequired();
    EXPECT_EQ(Manager().IsStarted(), starts) << NameOf(platform) << NameOf(language);
    // While off, it lets every such purchase through; once started, a player without an identity
    // may not buy.
    EXPECT_EQ(Manager().CanRecharge(100), !starts);
  }
}

TEST_F(Rules, StayOffWithoutSettingsOrAProjectName) {
  WriteResource("regulation/AntiSetting.yaml", "showPrivacy: true");
  Begin();
  EXPECT_TRUE(Contains(TakeErrors(), "projectName"));
  EXPECT_FALSE(Manager().IsStarted());

  Restart();
  // Taken away only after Restart, which itself writes a resource, and put back once the start has
  // failed.
  const auto folders = std::exchange(profile.resourceFolders, {});
  Begin();
  profile.resourceFolders = folders;
  EXPECT_TRUE(Contains(TakeErrors(), "regulation/AntiSetting"));
  EXPECT_FALSE(Manager().IsStarted());
}

TEST_F(Rules, APlayerComesOfAgeOnTheEighteenthBirthday) {
  // The two-digit year is read as 2008, so the player is 17 until the last second of 3 June 2026
  // and 18 from midnight.
  Prefs::BirthDate.Set("08-06-04");
  SetNow({2026, 6, 3, 23, 59, 59});
  EXPECT_EQ(Manager().CurrentAge(), 17);
  // True means that the player is turned away, here a minor late on a Wednesday.
  EXPECT_TRUE(Manager().CheckPlayTime());
  SetNow({2026, 6, 4});
  EXPECT_TRUE(Manager().IsAdult());
  EXPECT_FALSE(Manager().CheckPlayTime());
}

TEST_F(Rules, ANumberWithoutADateMakesAMinorWhoCannotBuy) {
  // Starts the manager directly, without the conditions that StartIfRequired checks.
  Manager().Begin();
  Manager().SetVerified("");
  EXPECT_TRUE(Manager().HasIdentity());
  // An unknown age is -1. It counts as a minor's for play time and allows not even the smallest
  // purchase.
  EXPECT_EQ(Manager().CurrentAge(), -1);
  EXPECT_TRUE(Manager().CheckPlayTime());
  EXPECT_FALSE(Manager().CanRecharge(1));
}

TEST_F(Rules, MinorsHaveOneHourOnWeekendsAndHolidays) {
  // The hour includes 20:00:00 and excludes 21:00:00. A holiday opens that hour on a Thursday, but
  // not noon of the same day.
  const std::tuple<DateTime, bool, bool> cases[] = {
      // when (the 5th is a Friday), holiday, outside
      {{2026, 6, 4, 20, 30}, false, true}, {{2026, 6, 4, 20, 30}, true, false},
      {{2026, 6, 4, 12}, true, true},      {{2026, 6, 5, 19, 59, 59}, false, true},
      {{2026, 6, 5, 20}, false, false},    {{2026, 6, 6, 20, 59, 59}, false, false},
      {{2026, 6, 6, 21}, false, true},     {{2026, 6, 7, 20}, false, false},
      {{2026, 6, 8, 20}, false, true},
  };
  Setting().playStartHour = 12;  // changes only texts
  for (const auto& [now, holiday, outside] : cases) {
    SetNow(now);
    Manager().isHoliday = holiday;
    Prefs::IsGuest.Set(false);
    EXPECT_EQ(Manager().IsOutsidePlayHours(), outside) << now.ToString();
    // Guests are not bound to the hour, whatever the day.
    Prefs::IsGuest.Set(true);
    EXPECT_FALSE(Manager().IsOutsidePlayHours());
  }
}

TEST_F(Rules, TheFirstCheckWaitsOnlyWhereAHolidayWouldMatter) {
  // The web is stalled before the start, so the first check has to manage without the holiday
  // answer.
  const auto beginAt = [this](const DateTime& now, const char* answer) {
    Restart();
    SetNow(now);
    Prefs::BirthDate.Set(kChild);
    web.answers[Setting().holidayServiceUrl] = answer;
    web.stalled = true;
    Begin();
  };
  for (const char* answer : {"1", "0"}) {
    beginAt({2026, 6, 3, 20, 30}, answer);
    // On a Wednesday at 20:30 the answer decides whether the player may stay, so no notice opens
    // before it comes.
    EXPECT_EQ(WindowManager::OpenWindowIds(), std::vector{WindowId::PrivacyConsent});
    web.stalled = false;
    const bool workday = *answer == '0';
    EXPECT_EQ(TakeNotice() == Setting().reminderFree, !workday);
    EXPECT_EQ(Application::IsQuitting(), workday);
  }
  // At noon a minor is outside the hour on a holiday too, so the notice need not wait for the
  // answer. On a Friday at 20:00 play is allowed either way.
  beginAt({2026, 6, 3, 12}, "1");
  EXPECT_TRUE(Contains(TakeNotice(), "游戏将退出"));
  beginAt({2026, 6, 5, 20}, "0");
  EXPECT_EQ(TakeNotice(), Setting().reminderFree);
}

TEST_F(Rules, GameTimeIsCountedInTicksFromTheHolidayAnswerOn) {
  Prefs::IsGuest.Set(true);
  Setting().showPrivacy = false;
  web.stalled = true;
  Begin();
  // Longer than a tick of 15 seconds, yet nothing is counted because the holiday answer is still
  // missing.
  Wait(16);
  web.stalled = false;
  Wait(14.9);
  // Two seconds at time scale 0 do not count. Without them 14.9 seconds have passed, and the 0.3
  // after them complete the tick.
  Time::SetTimeScale(0);
  Wait(2);
  Time::SetTimeScale(1);
  EXPECT_EQ(Manager().PlayedSeconds(), 0);
  Wait(0.3);
  EXPECT_EQ(Manager().PlayedSeconds(), 15);

  SetNow({2026, 6, 4});
  Wait(15.1);
  Restart();
  EXPECT_EQ(Manager().PlayedSeconds(), 30) << "a guest's total outlasts the day and the run";
  EXPECT_EQ(Manager().RemainingSeconds(), 3570);
  // 3570 seconds are 59.5 minutes, which are rounded up.
  EXPECT_EQ(Manager().RemainingMinutes(), 60);
}

TEST_F(Rules, MidnightStartsANewDayAndPerhapsANewMonth) {
  SetNow({2026, 6, 30, 23, 59, 40});
  Prefs::BirthDate.Set(kChild);
  // The stored day and month match the clock, so starting does not clear the totals set below.
  Prefs::LastPlayDate.Set("2026-06-30");
  Prefs::SpendMonth.Set(6);
  Manager().SetPlayedSeconds(600);
  Manager().AddSpent(500);
  Begin();
  Wait(15);
  EXPECT_EQ(Manager().PlayedSeconds(), 615);
  EXPECT_EQ(Manager().SpentThisMonth(), 500);
  // The second tick falls after midnight. The old totals are cleared before it is added, which
  // leaves 15 seconds and not 630.
  Wait(15);
  EXPECT_EQ(Manager().PlayedSeconds(), 15);
  EXPECT_EQ(Manager().SpentThisMonth(), 0);

  // A stored date that cannot be read counts as another day.
  Prefs::LastPlayDate.Set("yesterday");
  Manager().NewDayCheck();
  EXPECT_EQ(Manager().PlayedSeconds(), 0);
}

TEST_F(Rules, SpendingIsBookedToAMonthOfNoYear) {
  Prefs::BirthDate.Set(kChild);
  SetNow({2025, 3, 31});
  // Books the month before the money is added, so the later checks have something to compare with.
  Manager().CheckMonth();
  Manager().AddSpent(500);
  SetNow({2026, 3, 1});
  Manager().CheckMonth();
  // Only the number of the month is compared, so March of the next year continues the same total.
  EXPECT_EQ(Manager().SpentThisMonth(), 500);
  SetNow({2026, 4, 1});
  Manager().CheckMonth();
  EXPECT_EQ(Manager().SpentThisMonth(), 0);
}

TEST_F(Rules, SumsOfMoneyDoNotWrapRound) {
  // A band holds its lower age, its upper age, the limit per purchase and the limit per month,
  // where -1 means no limit. The upper age is excluded, so the first band is empty and the
  // 12-year-old falls into the second, which wins over the third.
  Setting().rechargeSettings.bands = {{12, 12, 0, 0}, {0, 18, -1, 1000}, {0, 18, -1, -1}};
  Prefs::BirthDate.Set(kChild);
  Manager().Begin();
  Manager().AddSpent(1);
  EXPECT_TRUE(Manager().CanRecharge(999));
  // 1 + INT_MAX would wrap to a negative sum, which would seem to be below the limit.
  EXPECT_FALSE(Manager().CanRecharge(INT_MAX));
  Manager().AddSpent(INT_MAX);
  EXPECT_FALSE(Manager().CanRecharge(1));
  EXPECT_EQ(Manager().RemainingMonthly(), 0);

  Setting().rechargeSettings.bands.clear();
  EXPECT_TRUE(Manager().CanRecharge(INT_MAX));
  // Without a band for the player's age nothing is limited, and -1 says so.
  EXPECT_EQ(Manager().RemainingMonthly(), -1);
}

TEST_F(Rules, OnlyAmountsAboveZeroArePurchases) {
  Prefs::BirthDate.Set(kChild);
  Manager().AddSpent(500);
  // Amounts of zero or less are refused even before the start, when other purchases pass freely.
  // They must not lower the total either.
  for (const bool started : {false, true}) {
    if (started) Manager().Begin();
    for (const int amount : {0, -1, INT_MIN}) {
      EXPECT_FALSE(Manager().CanRecharge(amount)) << amount;
      Manager().AddSpent(amount);
      EXPECT_EQ(Manager().SpentThisMonth(), 500) << amount;
    }
  }
  EXPECT_TRUE(Contains(Floating(), "须大于0"));
}

TEST_F(Rules, TestCommandsActWhilePlayingAndSomeAtAnyTime) {
  // Calls a command of the settings by its label, as a menu would.
  const auto choose = [](const char* label) { EXPECT_TRUE(CallByName(Setting(), label)) << label; };
  profile.isPlaying = false;
  choose("设置未成年人");
  choose("设置游玩结束");
  choose("开启防沉迷系统");
  EXPECT_FALSE(Manager().HasIdentity());
  // Setting the time to its end works outside play, while the command for the minor's identity
  // above had no effect.
  EXPECT_EQ(Manager().PlayedMinutes(), 180);

  profile.isPlaying = true;
  for (const char* label : {"设置未成年人", "测试充值50元", "测试充值60元", "测试充值1元"})
    choose(label);
  // 50 and 1 yuan are booked, 5000 + 100, while the purchase of 60 is refused.
  EXPECT_EQ(Manager().SpentThisMonth(), 5100);
  choose("设置成年人");
  EXPECT_TRUE(Manager().IsAdult());

  choose("请求认证中");
  EXPECT_TRUE(web.requestedUrls.empty()) << "the window is not open";
  choose("打开实名制窗口");
  choose("请求认证成功");
  EXPECT_EQ(web.requestedUrls.size(), 1u);
}

}  // namespace
}  // namespace tl
