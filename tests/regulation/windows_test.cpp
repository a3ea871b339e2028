/*
 * Plays through the regulation's windows and widgets as a player would, with taps, typed text and
 * drags at screen positions, and then looks at what is shown, asked or stored. The short waits let
 * windows finish opening or closing before the next step. Many tests end by asking whether the
 * application is quitting, since declining, leaving and some notices end the game. The web is
 * scripted and can be stalled to hold a request open.
 */
#include "engine/core/application.h"
#include "engine/scene/prefab.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/windows/window_manager.h"
#include "regulation/widgets/floating_notice.h"
#include "regulation/widgets/play_time_label.h"
#include "regulation/windows/anti_addiction_notice_window.h"
#include "regulation/windows/privacy_consent_window.h"
#include "regulation/windows/real_name_window.h"
#include "tests/regulation/regulation_test.h"
#include "tests/support/canvases.h"

namespace tl {
namespace {

using RegulationWindows = RegulationTest;
using Notice = AntiAddictionNoticeWindow;

TEST_F(RegulationWindows, ConsentMustBeTickedAfreshEachTime) {
  // The second opening finds the button locked again, so the earlier tick was not kept.
  for (int opening = 0; opening < 2; ++opening) {
    PrivacyConsentWindow::Open();
    Wait(0.3);
    EXPECT_FALSE(The<Button>("Agree")->interactable);
    TapOn("Accept");
    EXPECT_TRUE(The<Button>("Agree")->interactable);
    TapOn("Disagree");
    Wait(0.3);
  }
  EXPECT_TRUE(Application::IsQuitting());
  EXPECT_FALSE(Prefs::PrivacyAgreed.Get());
}

TEST_F(RegulationWindows, DecliningWithdrawsAConsentGivenBefore) {
  Prefs::PrivacyAgreed.Set(true);
  // Saved before the restart, so the next run really begins with a consent to withdraw.
  Prefs::Save();
  Restart();
  PrivacyConsentWindow::Open();  // as the menu's privacy button does
  Wait(0.3);
  TapOn("Disagree");
  Wait(0.3);
  EXPECT_TRUE(Application::IsQuitting());
  // Only a new run shows that the withdrawal was stored: it asks for consent again.
  Restart();
  Begin();
  EXPECT_TRUE(WindowManager::IsWindowOpen(WindowId::PrivacyConsent));
}

TEST_F(RegulationWindows, OneIdentityCheckIsAskedAtATime) {
  web.stalled = true;
  RealNameWindow::Open();
  Wait(0.3);
  const auto window = The<RealNameWindow>("RealName");
  window->nameInput->text = "测试";
  window->idInput->text = "11000019900101003X";
  // Taken once, so all ten events can be queued before the single frame that handles them.
  const Vector2 submit = ScreenPointOf(GameObject::Find("Submit"));
  for (int tap = 0; tap < 5; ++tap) {  // quick enough to come in one frame
    input.queue.push_back({InputEvent::Kind::PointerDown, submit});
    input.queue.push_back({InputEvent::Kind::PointerUp, submit});
  }
  Step();
  EXPECT_EQ(web.requestedUrls.size(), 1);
  // While the first check is pending, a tap, a direct call and the static entry point must all be
  // refused.
  TapOn("Submit");
  window->Submit();
  EXPECT_FALSE(RealNameWindow::StartVerification("测试", "11000019900101003X", ""));
  EXPECT_EQ(web.requestedUrls.size(), 1);
  web.stalled = false;
  Wait(0.3);
  // Now the first check has ended, so this tap is the second request.
  TapOn("Submit");
  EXPECT_EQ(web.requestedUrls.size(), 2) << "the next check may follow once the first has ended";

  Wait(0.3);
  web.stalled = true;
  window->Submit();
  window->Close();
  Wait(0.3);
  RealNameWindow::Open();
  Wait(0.3);
  // The fields are not filled again, since the window keeps them. This is the fourth request; the
  // third was dropped with the closed window.
  window->Submit();
  EXPECT_EQ(web.requestedUrls.size(), 4) << "closing the window ends its check";
}

TEST_F(RegulationWindows, TheFormNamesWhatIsWrongForTwoSeconds) {
  Setting().guestModeSupported = false;
  RealNameWindow::Open();
  Wait(0.3);
  EXPECT_FALSE(GameObject::Find("Guest"));
  const auto window = The<RealNameWindow>("RealName");
  TapOn("Submit");
  EXPECT_TRUE(Contains(window->messageText->text, "姓名"));
  Wait(1.5);
  window->nameInput->text = "测试";
  // Comes 1.5 seconds after the first message. The second is still there 1.8 seconds later, so it
  // has its own two seconds and is not cleared by the first one's timer.
  TapOn("Submit");
  Wait(1.8);
  EXPECT_TRUE(Contains(window->messageText->text, "身份证号"));
  Wait(0.3);
  EXPECT_EQ(window->messageText->text, "");
  EXPECT_TRUE(web.requestedUrls.empty());
  EXPECT_FALSE(Manager().CheckPlayTime()) << "nobody is turned away while giving their name";
  TapOn("Leave");
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(RegulationWindows, EachNoticeHasItsTextAndOnlySomeQuit) {
  // The mode, some words its text must contain, and whether closing it ends the game.
  const std::tuple<NoticeMode, const char*, bool> cases[] = {
      {NoticeMode::Reminder, "充值金额按年龄", false},
      {NoticeMode::PlayTimeOver, "已满90分钟", true},
      {NoticeMode::OutsidePlayHours, "20时至21时", true},
      {NoticeMode::MinorVerified, "20时至21时", false},
      {NoticeMode::PerChargeLimit, "未满13周岁的用户不能充值", false},
      {NoticeMode::MonthlyLimit, "每月充值金额累计不得超过1元", false},
      {NoticeMode::GuestReminder, "不超过90分钟", false},
  };
  for (const auto& [mode, words, quits] : cases) {
    SCOPED_TRACE(NameOf(mode));
    Restart();
    Prefs::BirthDate.Set(kChild);
    Setting().hasPaidContent = true;
    // Limits are in hundredths of a yuan, for ages below 13, and the child is 12. A limit of 50 is
    // less than one yuan, so the text says that such users cannot buy, and 150 is rounded down to
    // 1 yuan.
    Setting().rechargeSettings.bands = {{0, 13, 50, 150}};
    EXPECT_TRUE(Notice::Open(mode));
    Wait(0.3);
    // A second notice is refused while one is open.
    EXPECT_FALSE(Notice::Open(NoticeMode::PlayTimeOver));
    EXPECT_TRUE(The<Text>("Message")->Layout().fits);
    EXPECT_LT(The<RectTransform>("Message")->GetRect().width,
              The<RectTransform>("Panel")->GetRect().width);
    EXPECT_TRUE(Contains(TakeNotice(), words));
    // Asked only after TakeNotice has closed the window.
    EXPECT_EQ(Application::IsQuitting(), quits);
  }
}

TEST_F(RegulationWindows, ANoticeOpensInFrontOfAWindowLoadedAfterIt) {
  // Opened and closed once so that the notice is loaded before the consent window, which would
  // otherwise lie behind it anyway.
  Notice::Open(NoticeMode::GuestReminder);
  TakeNotice();
  PrivacyConsentWindow::Open();
  Notice::Open(NoticeMode::OutsidePlayHours);
  Wait(0.3);
  // A tap reaches what lies in front, so quitting proves that the notice was not covered.
  TapOn("Understood");
  Wait(0.3);
  EXPECT_TRUE(Application::IsQuitting());
  EXPECT_EQ(WindowManager::OpenWindowIds(), std::vector{WindowId::PrivacyConsent});
}

TEST_F(RegulationWindows, AFloatingNoticeFadesInStaysAndGoes) {
  FloatingNotice::Show("你好", NoticeStyle::Error);
  const auto notice = FindObjectOfType<FloatingNotice>();
  EXPECT_EQ(notice->background->color, notice->errorColor);
  // The waits add up: half visible at 0.25 seconds, full at 2.35, half again at 2.8 and gone by
  // 3.2. The tolerance allows for the length of a frame.
  for (const auto& [seconds, alpha] : {std::pair(0.25, 0.5), {2.1, 1}, {0.45, 0.5}}) {
    Wait(seconds);
    EXPECT_NEAR(notice->GetComponent<CanvasGroup>()->alpha, alpha, 0.12);
  }
  Wait(0.4);
  EXPECT_FALSE(notice);
}

TEST_F(RegulationWindows, TheLabelShowsPlayedTimeOnTheMainPageOnly) {
  const auto label = PlayTimeLabel::Create(Manager().NoticeParent());
  // Visible means both active and fully faded in.
  const auto shown = [&] {
    return label->panel->gameObject->ActiveSelf() && label->panel.As<CanvasGroup>()->alpha > 0.99f;
  };
  // Raises the tick by hand instead of waiting for one, then leaves time for the fade.
  const auto tick = [this] {
    AntiAddictionManager::TimeTicked->Raise();
    Wait(0.4);
  };
  EXPECT_FALSE(shown());
  // 179 seconds are shown as 2 minutes, since a minute counts only when complete.
  Prefs::GuestPlayedSeconds.Set(179);
  Manager().GuestLogin(false);
  EXPECT_EQ(label->label->text, "已游玩 2 / 60 分钟");
  // 9999 seconds would be 166 minutes, but the label stops at the limit of 60.
  Manager().SetPlayedSeconds(9999);
  tick();
  EXPECT_EQ(label->label->text, "已游玩 60 / 60 分钟");
  EXPECT_TRUE(shown());
  WindowManager::ShowPage(WindowId::BoardPage);
  tick();
  EXPECT_FALSE(shown());

  // The page changes while the label is disabled and cannot notice. Enabling must bring it up to
  // date without a tick.
  label->SetEnabled(false);
  WindowManager::ShowPage(WindowId::MainPage);
  label->SetEnabled(true);
  EXPECT_TRUE(shown());
}

TEST_F(RegulationWindows, TheStatusPanelBuysResetsAndStaysOnScreen) {
  Prefs::BirthDate.Set(kChild);
  const auto panel = Instantiate(Prefab::Load("regulation/status_panel"), Manager().NoticeParent());
  Step(2);
  The<InputField>("Amount")->text = "1250";
  TapOn("Purchase");
  // 1250 is 12.5 yuan, shown as 12. Of the 200 allowed per month 187.5 remain, shown as 187.
  EXPECT_TRUE(Contains(The<Text>("State")->text, "本月已充：12元　本月剩余：187元"));
  // Text that is not a number is treated like an amount of zero or less, and the total stays.
  for (const char* amount : {"-1250", "0", "十元"}) {
    The<InputField>("Amount")->text = amount;
    TapOn("Purchase");
    EXPECT_TRUE(Contains(The<Text>("State")->text, "本月已充：12元")) << amount;
    EXPECT_TRUE(Contains(Floating(), "须大于0")) << amount;
  }
  TapOn("Reset");
  EXPECT_TRUE(Contains(The<Text>("State")->text, "已启动：是\n已有身份：否"));
  EXPECT_EQ(Manager().SpentThisMonth(), 0);

  const auto upperLeft = [&] { return panel->transform.As<RectTransform>()->WorldCorners()[1]; };
  // Pulls the panel 380 to the left and 300 up, partly off the screen. After release it must slide
  // back until its corner meets the screen's upper left.
  Drag({400, 700}, {20, 1000});
  EXPECT_LT(upperLeft().x, -200);
  Wait(0.3);
  EXPECT_NEAR(upperLeft().x, 0, 0.01);
  EXPECT_NEAR(upperLeft().y, 1080, 0.01);
}

TEST_F(RegulationWindows, AppliersFollowTheSettings) {
  const char* yaml = R"(
rect: {}
components:
  Text: {}
  AntiSettingFontApplier: {}
  AntiSettingLayoutAdapter:
    {usePrimary: false, primaryLayout: {anchorMax: [1, 0]}, secondaryLayout: {anchorMax: [0, 1]}}
)";
  const auto playing = Spawn(yaml);
  EXPECT_TRUE(Setting().textFont && playing->GetComponent<Text>()->font == Setting().textFont);
  // In play the primary layout applies although the component's own usePrimary is false. Outside
  // play that flag decides, so the secondary one is taken below.
  EXPECT_EQ(playing->transform.As<RectTransform>()->AnchorMax(), (Vector2{1, 0}));
  profile.isPlaying = false;
  EXPECT_EQ(Spawn(yaml)->transform.As<RectTransform>()->AnchorMax(), (Vector2{0, 1}));
}

}  // namespace
}  // namespace tl
