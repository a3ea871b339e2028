/*
 * Plays through the menu by tapping named objects and checks the page, the top window, the level
 * index and the saved progress that result. A test usually saves its progress first, loads the
 * startup scene, and then alternates taps with waits long enough for windows or the cover to
 * finish. Where a tap must fall into an animation, the wait is shortened or left out. The level
 * index is shared between the pager and the flow, so turning a page changes it as well.
 */
#include "engine/ui/button.h"
#include "framework/app/app_manager.h"
#include "framework/windows/window_manager.h"
#include "game/board/level_controller.h"
#include "game/board/progress_data.h"
#include "game/flow/level_flow_manager.h"
#include "game/menu/level_page.h"
#include "game/menu/level_pager.h"
#include "game/menu/level_select_panel.h"
#include "game/windows/pages.h"
#include "game/windows/transitions.h"
#include "tests/support/canvases.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

class Menu : public EngineTest {
 protected:
  // Progress is saved before the scene loads, so the menu is built with it already in place.
  void LaunchWithUnlocked(int index) {
    ProgressData::Instance().Unlock(index);
    ProgressData::Instance().Save();
    LoadScene("startup");
    Wait(0.5);
  }

  static Vector2 PointOf(const char* name) { return ScreenPointOf(GameObject::Find(name)); }
  void TapOn(const char* name, double thenWait = 0.4) {
    Tap(PointOf(name));
    Wait(thenWait);
  }

  static int Level() { return *LevelFlowManager::CurrentLevelIndex; }
  static WindowId Page() { return WindowManager::CurrentPageId(); }
  static Ref<LevelPager> Pager() { return The<LevelPager>("Pager"); }

  static constexpr double kCoverSeconds = 2.5;
  static constexpr double kBoxSeconds = 1;
};

TEST_F(Menu, WithoutProgressContinueIsOutOfUseAndNewGameDoesNotAsk) {
  LaunchWithUnlocked(0);
  EXPECT_FALSE(The<Button>("Continue")->IsInteractable());
  // Calling the handler directly goes round the disabled button; the handler itself must refuse
  // too.
  The<LevelSelectPanel>("MenuPanel")->Continue();
  EXPECT_EQ(AppManager::Instance()->PendingScene(), "");

  TapOn("NewGame", kCoverSeconds);
  EXPECT_EQ(Page(), WindowId::BoardPage);
}

TEST_F(Menu, OnlyAConfirmationErasesProgress) {
  LaunchWithUnlocked(5);
  TapOn("NewGame");
  TapOn("Cancel", 0);
  TapOn("Confirm");  // while the window fades
  EXPECT_EQ(ProgressData::Instance().ReloadUnlocked(), 5);
  EXPECT_EQ(WindowManager::TopWindowId(), WindowId::None);

  TapOn("NewGame");
  TapOn("Confirm", kCoverSeconds);
  EXPECT_EQ(ProgressData::Instance().ReloadUnlocked(), 0);
  EXPECT_EQ(Level(), 0);
  EXPECT_EQ(Page(), WindowId::BoardPage);
}

TEST_F(Menu, AFinishedGameContinuesOnTheLastLevelAndPagesToTheLastPage) {
  LaunchWithUnlocked(ProgressData::levelCount);
  TapOn("Levels", kBoxSeconds);
  // The pager ends at page 29 and sets the shared index to match. Continue must still arrive at
  // 30, so it cannot simply use the index that the pager left behind.
  EXPECT_EQ(Pager()->Position(), 29);
  EXPECT_EQ(Level(), 29);
  TapOn("Close");
  TapOn("Continue", kCoverSeconds);
  EXPECT_EQ(Level(), 30);
}

TEST_F(Menu, TheCoverTakesEveryTapUntilItIsGone) {
  LaunchWithUnlocked(1);
  TapOn("Continue", 0);
  TapOn("NewGame", 0);
  // Called directly, this does not pass through the pointer input that the cover holds back.
  The<LevelSelectPanel>("MenuPanel")->ShowWindow19();
  EXPECT_EQ(Page(), WindowId::MainPage);
  // Stops on the first frame that has the board page, when the cover is still over it, so the tap
  // on Menu below must be swallowed. The limit of 120 frames keeps a failure from hanging the
  // test.
  for (int frame = 0; frame < 120 && Page() != WindowId::BoardPage; ++frame) Step();
  TapOn("Menu", kCoverSeconds);
  EXPECT_EQ(WindowManager::TopWindowId(), WindowId::None);
  EXPECT_FALSE(FindObjectOfType<SkeletonTransition>());

  TapOn("Menu");
  TapOn("Home");
  EXPECT_FALSE(FindObjectOfType<LevelController>());
  EXPECT_TRUE(GameObject::Find("Gull"));
  TapOn("Credits");
  EXPECT_EQ(WindowManager::TopWindowId(), WindowId::Credits);
}

TEST_F(Menu, TwoTapsInOneSlowFrameCountAsOne) {
  const auto tapBoth = [this](const char* first, const char* second) {
    // Both taps are queued before any frame runs, so they arrive together, and the second cannot
    // rely on the first having changed the screen.
    for (const char* name : {first, second}) {
      input.queue.push_back({InputEvent::Kind::PointerDown, PointOf(name)});
      input.queue.push_back({InputEvent::Kind::PointerUp, PointOf(name)});
    }
    Wait(kCoverSeconds);
  };
  LaunchWithUnlocked(5);
  tapBoth("NewGame", "Continue");
  EXPECT_EQ(Page(), WindowId::MainPage);
  TapOn("Cancel");
  // In this order the level starts and the question about a new game must stay away; above it was
  // the other way round.
  tapBoth("Continue", "NewGame");
  EXPECT_EQ(WindowManager::TopWindowId(), WindowId::None);
  EXPECT_EQ(FindObjectsOfType<LevelController>().size(), 1u);
  EXPECT_EQ(Level(), 5);
}

TEST_F(Menu, ADoubleTapPressesNothingInTheWindowThatItOpensOrCloses) {
  LaunchWithUnlocked(3);
  // Taken before the window opens, because the second tap of a double tap lands on the same spot
  // whatever lies there by then.
  const Vector2 levels = PointOf("Levels");
  TapOn("Levels", 0.15);
  Tap(levels);  // the scrollbar is coming up here
  Wait(kBoxSeconds);
  EXPECT_EQ(Level(), 3);

  TapOn("Close", 0);
  TapOn("Play", 0);
  Tap(levels);
  Wait(kCoverSeconds);
  EXPECT_EQ(Page(), WindowId::MainPage);
  TapOn("Credits");
  EXPECT_EQ(WindowManager::TopWindowId(), WindowId::Credits);
}

TEST_F(Menu, PlayStartsNoLockedLevelFromAPagerThatHasNotSettled) {
  LaunchWithUnlocked(3);
  TapOn("Levels", kBoxSeconds);
  Press(PointOf("Play"));
  // The press happens on page 3, which is unlocked, and the release on the way to page 9, which is
  // not. The start must be judged at the release.
  Pager()->GoToPage(9);
  Release();
  Wait(kCoverSeconds);
  EXPECT_EQ(Page(), WindowId::MainPage);
}

TEST_F(Menu, ThePagerSnapsToTheNearestPageAndBackFromHalfWay) {
  LaunchWithUnlocked(0);
  TapOn("Levels");
  // Pages lie 100 units apart: -150 is 1.5 pages and goes back to 1, -151 goes on to 2, and -49
  // returns to 0. At 60 the content is pulled beyond the first page and is held to 0.
  for (const auto& [x, page] : {std::pair{-150.f, 1}, {-151.f, 2}, {-49.f, 0}, {60.f, 0}}) {
    Pager()->content->transform->SetLocalPosition({x, 0, 0});
    Pager()->Refresh();
    EXPECT_EQ(Pager()->Position(), page) << x;
    EXPECT_EQ(Level(), page) << x;
  }
}

TEST_F(Menu, SwipeArrowsScrollbarAndSidePagesAllEndOnAPage) {
  LaunchWithUnlocked(3);
  TapOn("Levels", kBoxSeconds);
  const auto isOn = [this](int page, bool playable) {
    Wait(0.5);
    return Pager()->Position() == static_cast<float>(page) && Level() == page &&
           The<Button>("Play")->interactable == playable;
  };
  EXPECT_TRUE(isOn(3, true));

  const Vector2 middle = PointOf("Pager");
  Drag(middle, middle - Vector2{160, 0});
  EXPECT_TRUE(isOn(4, false));
  Tap(middle);  // a locked page does not start
  TapOn("PreviousPage");
  EXPECT_TRUE(isOn(3, true));
  // With pages 0 to 29 the middle of the bar stands for 14.5, so a tap a little to its right leads
  // to page 15.
  Tap(PointOf("Scrollbar") + Vector2{10, 0});
  EXPECT_TRUE(isOn(15, false));
  Drag(PointOf("Scrollbar"), {0, 0});
  EXPECT_TRUE(isOn(0, true));
  Tap(middle + Vector2{370, 0});
  EXPECT_TRUE(isOn(1, true));

  Tap(middle);
  Wait(kCoverSeconds);
  EXPECT_EQ(Page(), WindowId::BoardPage);
  EXPECT_EQ(Level(), 1);
}

TEST_F(Menu, AnArrowIsOfferedOnlyWhereThereIsAPageToTurnTo) {
  const auto offers = [](const char* arrow) {
    const Ref<GameObject> object = GameObject::Find(arrow);
    // An arrow that cannot be found counts the same as one that is out of use.
    return object && object->GetComponent<Button>()->IsInteractable();
  };
  LaunchWithUnlocked(0);
  TapOn("Levels", kBoxSeconds);
  for (const auto& [page, previous, next] :
       {std::tuple{0, false, true}, {1, true, true}, {28, true, true}, {29, true, false}}) {
    Pager()->GoToPage(page);
    Wait(0.1);
    EXPECT_EQ(offers("PreviousPage"), previous) << page;
    EXPECT_EQ(offers("NextPage"), next) << page;
  }
}

TEST_F(Menu, AReopenedPagerShowsWhatHasBeenUnlockedSince) {
  const auto locks = [] {
    int count = 0;
    // With progress at 0 there are 29 locked pages but two locks to count, because the pager keeps
    // just the pages near the current one.
    for (const auto& page : FindObjectsOfType<LevelPage>()) count += page->lock->ActiveSelf();
    return count;
  };
  LaunchWithUnlocked(0);
  TapOn("Levels", kBoxSeconds);
  EXPECT_EQ(locks(), 2);
  TapOn("Close");
  ProgressData::Instance().Unlock(2);
  ProgressData::Instance().Save();
  TapOn("Levels", kBoxSeconds);
  EXPECT_EQ(locks(), 2);  // the two after page 2, and neither of those before
  EXPECT_EQ(Level(), 2);
}

TEST_F(Menu, OnlyAChinesePhoneShowsThePrivacyButtonAndTheAgeRating) {
  using Case = std::tuple<RuntimePlatform, SystemLanguage, bool>;
  // The phone with Chinese has to come last: the taps after the loop need the age rating button
  // that this case leaves on the screen.
  for (const auto& [platform, language, shown] :
       {Case{profile.platform, SystemLanguage::ChineseSimplified, false},
        Case{RuntimePlatform::IPhonePlayer, SystemLanguage::English, false},
        Case{RuntimePlatform::IPhonePlayer, SystemLanguage::ChineseSimplified, true}}) {
    profile.platform = platform;
    profile.systemLanguage = language;
    // The profile is changed before the relaunch, so that the new run starts with this platform
    // and language.
    Relaunch();
    LoadScene("startup");
    EXPECT_EQ(static_cast<bool>(GameObject::Find("Privacy")), shown);
    EXPECT_EQ(static_cast<bool>(GameObject::Find("AgeRating")), shown);
  }
  TapOn("AgeRating");
  EXPECT_EQ(WindowManager::TopWindowId(), WindowId::AgeRating);
  TapOn("Close");
  EXPECT_EQ(WindowManager::TopWindowId(), WindowId::None);
}

TEST_F(Menu, AStartButtonStartsItsLevelAndTheHomeButtonAsksFirst) {
  LaunchWithUnlocked(0);
  // Level 7 starts although progress stands at 0, so this button does not ask what is unlocked.
  Spawn("components: {LevelStartButton: {levelIndex: 7}}")->SendMessage("StartLevel");
  Wait(kCoverSeconds);
  EXPECT_EQ(Level(), 7);

  ReturnHomeButton::Ask();
  Step();
  EXPECT_EQ(Page(), WindowId::BoardPage);
  TapOn("Acknowledge");
  EXPECT_EQ(Page(), WindowId::MainPage);
  EXPECT_TRUE(GameObject::Find("Done"));
}

TEST_F(Menu, TheMenuPageLeavesForTheMenuSceneOnceTheMessageIsRead) {
  LaunchWithUnlocked(0);
  TapOn("NewGame", kCoverSeconds);
  MenuPage::AskLoadScene();
  Step();
  EXPECT_EQ(Page(), WindowId::BoardPage);
  TapOn("Acknowledge");
  EXPECT_EQ(Page(), WindowId::MainPage);
  EXPECT_FALSE(FindObjectOfType<LevelController>());
  EXPECT_EQ(AppManager::Instance()->PendingScene(), "");
}

TEST_F(Menu, TheMenuSceneEndsOnTheMainPageWithOrWithoutAManager) {
  // The startup scene has not been loaded here, so the menu scene has to get along without a
  // manager. Further down LoadMenuScene goes through the same scene with one running.
  LoadScene("menu");
  Step(2);
  EXPECT_EQ(Page(), WindowId::MainPage);
  TapOn("NewGame", kCoverSeconds);
  LevelFlowManager::LoadMenuScene();
  Step(2);
  EXPECT_EQ(Page(), WindowId::MainPage);
  EXPECT_FALSE(FindObjectOfType<LevelController>());
}

}  // namespace
}  // namespace tl
