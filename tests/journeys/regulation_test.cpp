/*
 * Follows a player on a Chinese phone from the consent through the real-name form to the rules for
 * guests, adults and minors. Tests set the profile, the clock or the web answers first and launch
 * afterwards, since the game looks at them when it starts. Notices cover what lies below, so
 * IsTold has to read and close each one before the next tap can reach its button. The identity
 * outlasts a relaunch, which lets a test come back on a later date.
 */
#include "engine/core/application.h"
#include "engine/scene/game_object.h"
#include "engine/services/date_time.h"
#include "engine/ui/text.h"
#include "framework/windows/window_manager.h"
#include "regulation/anti_addiction_manager.h"
#include "regulation/anti_addiction_prefs.h"
#include "regulation/windows/anti_addiction_notice_window.h"
#include "tests/journeys/player.h"

namespace tl {
namespace {

// Made up: no county has the code 110000.
constexpr char kAdultNumber[] = "110000199001010005";
// The birth date in it is 15 March 2014, on which the ages in the purchase test rest.
constexpr char kChildNumber[] = "110000201403150019";

/// A player with a Chinese phone, on Wednesday 2026-06-03 at noon unless a test says otherwise.
class RegulatedPlayer : public Player {
 protected:
  // Set in the constructor, so that a test can still change a value before it launches.
  RegulatedPlayer() {
    profile.platform = RuntimePlatform::IPhonePlayer;
    profile.systemLanguage = SystemLanguage::ChineseSimplified;
    web.answers["https://holiday.invalid"] = "0";
  }

  void LaunchAt(const DateTime& now) {
    clock.SetLocalMicroseconds(now.LocalMicroseconds());
    Launch();
  }

  /// Waits for a notice, reads it and closes it.
  testing::AssertionResult IsTold(std::string_view words) {
    WaitUntil([] { return WindowManager::TopWindowId() == WindowId::Notice; }, "a notice");
    const std::string text = FindObjectOfType<AntiAddictionNoticeWindow>()->messageText->text;
    Tap("Understood");
    // Lets the notice finish closing, so that the next tap meets the window below it.
    Wait(0.5);
    return testing::AssertionResult(text.find(words) != text.npos) << text;
  }

  void ReachTheForm() {
    // Accept ticks the box, without which Agree does not count as consent.
    Tap("Accept");
    Tap("Agree");
    EXPECT_TRUE(IsTold("实名认证"));
  }

  void GiveIdentity(const std::string& number) {
    // The answer has to be in place before Submit sends the question. It confirms whichever number
    // the test types.
    web.answers["https://real-name.invalid"] =
        R"({"code":"1","matched":true,"idNumber":")" + number + "\"}";
    Tap("Name");
    Type("测试");
    // Return leads from the name to the field for the number.
    PressKey(KeyCode::Return);
    Type(number);
    Tap("Submit");
  }

  /// In long frames, which keeps the test quick.
  void Idle(double seconds) {
    constexpr double kStride = 0.1;
    for (; seconds > 0; seconds -= kStride) {
      // Step adds the last frame's worth itself, so each round passes 0.1 seconds. Sixteen seconds
      // take about 160 frames instead of 960.
      clock.Advance(kStride - kFrameSeconds);
      Step();
    }
  }

  bool IsLeftAlone(double seconds) {
    Idle(seconds);
    return WindowManager::OpenWindowIds().empty() && !Application::IsQuitting();
  }

  static bool Buy(int yuan) {
    const auto manager = AntiAddictionManager::Instance();
    const bool allowed = manager->CanRecharge(yuan * kFenPerYuan);
    // Recorded just for an allowed purchase, so that refused ones do not use up the monthly sum.
    if (allowed) manager->AddSpent(yuan * kFenPerYuan);
    return allowed;
  }
};

TEST_F(RegulatedPlayer, ElsewhereNothingIsAskedOrSent) {
  profile.systemLanguage = SystemLanguage::ChineseTraditional;
  Launch();
  EXPECT_TRUE(IsLeftAlone(2));
  EXPECT_TRUE(web.requestedUrls.empty());
}

TEST_F(RegulatedPlayer, ANewcomerReadsThePolicyPlaysAsAGuestAndIsAskedAgain) {
  Launch();
  Tap("ReadPolicy");
  WaitUntil([] { return WindowManager::TopWindowId() == WindowId::PrivacyPolicy; }, "the policy");
  Tap("Close");
  Tap("Agree");
  EXPECT_FALSE(AntiAddictionPrefs::PrivacyAgreed.Get()) << "the box is not ticked";
  ReachTheForm();
  EXPECT_FALSE(CanTap("NewGame"));
  Tap("Guest");
  EXPECT_TRUE(IsTold("游客"));
  NewGame();
  EXPECT_TRUE(IsLeftAlone(16));
  EXPECT_GE(AntiAddictionManager::PlayedSeconds(), 15);
  EXPECT_FALSE(Buy(1));

  Launch();
  EXPECT_TRUE(IsTold("实名认证"));
  // After the relaunch the form is asked for again, but not the consent, which was stored.
  EXPECT_EQ(WindowManager::OpenWindowIds(), std::vector{WindowId::RealName});
}

TEST_F(RegulatedPlayer, ConsentComesFirstEvenWhenItWasOpenedBeforeTheFirstCheck) {
  Launch();
  Tap("Privacy");
  // The consent must be open before the first check has brought a notice, or the test would not
  // show their order.
  ASSERT_FALSE(FindObjectOfType<AntiAddictionNoticeWindow>());
  Wait(2);
  EXPECT_FALSE(CanTap("Understood"));
  ReachTheForm();
}

TEST_F(RegulatedPlayer, ADoubleTapOnTheReminderDoesNotAnswerTheForm) {
  Launch();
  Tap("Accept");
  Tap("Agree");
  Tap("Understood");
  // The notice is still closing, so its button can be found, and the second tap falls on the same
  // spot.
  const Vector2 point = ScreenPointOf(GameObject::Find("Understood"));
  Wait(0.2);
  Tap(point);  // where the guest's button is coming up
  Wait(1);
  EXPECT_EQ(WindowManager::OpenWindowIds(), std::vector{WindowId::RealName});
}

TEST_F(RegulatedPlayer, TheWindowsLieOverAMenuWindowOrABoardThatCameFirst) {
  Launch();
  Tap("Settings");
  ReachTheForm();
  Tap("Guest");
  EXPECT_TRUE(IsTold("游客"));
  Tap("Close");
  WaitUntil([this] { return CanTap("NewGame"); }, "the menu");

  Launch();
  // Not NewGame(), which would wait for a Menu button that the notice covers.
  Tap("NewGame");
  Wait(3);
  const CellArray before = Cells();
  DragCard(1, "U");
  // The drag falls on the window and must not reach the card beneath it.
  EXPECT_EQ(Cells(), before);
  EXPECT_TRUE(IsTold("实名认证"));
  Tap("Guest");
  EXPECT_TRUE(IsTold("游客"));
  Solve();
}

TEST_F(RegulatedPlayer, WithUnreadableSettingsTheGameStartsAndOffersNoneOfIt) {
  // An opening bracket alone is not valid YAML.
  WriteResource("regulation/AntiSetting.yaml", "[");
  Launch();
  EXPECT_TRUE(IsLeftAlone(2));
  EXPECT_FALSE(CanTap("Privacy"));
  EXPECT_FALSE(CanTap("AgeRating"));
  NewGame();
  EXPECT_NE(TakeErrors().find("regulation/AntiSetting"), std::string::npos);
}

TEST_F(RegulatedPlayer, AnAdultIsAskedOnce) {
  Launch();
  ReachTheForm();
  GiveIdentity(kAdultNumber);
  EXPECT_TRUE(IsLeftAlone(16));

  // Forgets the requests of the first session, so that the list speaks for the second launch
  // alone.
  web.requestedUrls.clear();
  Launch();
  EXPECT_TRUE(IsLeftAlone(2));
  EXPECT_TRUE(web.requestedUrls.empty());
  EXPECT_TRUE(Buy(10'000));
}

TEST_F(RegulatedPlayer, AMinorPlaysUntilNineAndNotTheNextMorning) {
  // A Friday evening, half an hour before play must end.
  LaunchAt({2026, 6, 5, 20, 30});
  ReachTheForm();
  GiveIdentity(kChildNumber);
  EXPECT_TRUE(IsTold("识别为未成年人"));
  NewGame();
  EXPECT_TRUE(IsLeftAlone(16));
  clock.SetLocalMicroseconds(DateTime(2026, 6, 5, 21).LocalMicroseconds());
  // The end of play need not be noticed in the very frame, so the test allows it 15 seconds.
  Idle(15);
  EXPECT_TRUE(IsTold("游戏将退出"));
  EXPECT_TRUE(Application::IsQuitting());

  LaunchAt({2026, 6, 6, 9});
  EXPECT_TRUE(IsTold("游戏将退出"));
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(RegulatedPlayer, MinorsBuyWithinTheBandOfTheirAge) {
  const auto comeBackOn = [this](const DateTime& friday) {
    // The dates are Fridays at eight in the evening, when a minor may play.
    LaunchAt(friday);
    EXPECT_TRUE(IsTold("实名认证"));
  };
  const auto spendUpTo = [this](int yuan, const std::string& ages) {
    // With a limit of 50, a purchase of 51 is refused, four of 50 reach the monthly 200, and one
    // yuan more is refused.
    EXPECT_FALSE(Buy(yuan + 1));
    EXPECT_TRUE(IsTold(ages + "的用户，\n单次充值金额不得超过" + std::to_string(yuan) + "元"));
    for (int purchase = 0; purchase < 4; ++purchase) EXPECT_TRUE(Buy(yuan));
    EXPECT_FALSE(Buy(1));
    EXPECT_TRUE(IsTold("每月充值金额累计不得超过" + std::to_string(4 * yuan) + "元"));
  };
  LaunchAt({2022, 3, 11, 20});  // four days before the eighth birthday
  ReachTheForm();
  GiveIdentity(kChildNumber);
  EXPECT_TRUE(IsTold("未成年人"));
  EXPECT_FALSE(Buy(1));
  EXPECT_TRUE(IsTold("未满8周岁的用户不能充值"));

  comeBackOn({2022, 3, 18, 20});
  spendUpTo(50, "8周岁以上未满16周岁");
  // The player is now 16, and the new month starts its sum from nothing.
  comeBackOn({2030, 4, 5, 20});
  spendUpTo(100, "16周岁以上未满18周岁");
}

}  // namespace
}  // namespace tl
