/*
 * Opens, closes and stacks windows through the static WindowManager, after loading the app prefab
 * that sets it up. Opening and closing take time, so the tests step into the middle of them and
 * check what is listed, what is active and which events fired. A window counts as open from the
 * end of its opening until the end of its closing, and much of what is tested here follows from
 * that rule. Pages are handled apart from windows, with one current at a time.
 */
#include "framework/windows/window_manager.h"
#include "engine/scene/prefab.h"
#include "engine/ui/canvas_group.h"
#include "framework/windows/window_visibility_binder.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

using Ids = std::vector<WindowId>;

class WindowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Instantiate(Prefab::Load("framework/app"));
    // One frame lets the objects of the prefab start before a test calls the manager.
    Step();
  }

  /// The active objects among the windows, from back to front.
  static std::string Stack() {
    std::string names;
    // Children are visited in sibling order, which is also the drawing order. A space follows each
    // name, so the expected strings end in one.
    for (const Transform* child : GameObject::Find("Windows")->transform->Children()) {
      if (child->gameObject->ActiveSelf()) names += child->gameObject->name + " ";
    }
    return names;
  }
};

TEST_F(WindowTest, AWindowIsListedFromTheEndOfItsOpeningToTheEndOfItsClosing) {
  const auto window = WindowManager::GetOrCreateWindow(WindowId::Settings);
  EXPECT_EQ(Stack(), "");
  std::string stages;
  window->Opening.Add([&] { stages += "opening "; });
  window->Opened.Add([&] { stages += "opened "; });
  window->Closing.Add([&] { stages += "closing "; });
  window->Closed.Add([&] { stages += "closed"; });
  // The same window object is used in each round, so state left over from one opening would show
  // up in the next.
  for (int round = 0; round < 3; ++round) {
    stages.clear();
    WindowManager::OpenWindow(WindowId::Settings);
    Wait(0.45);  // the fade has ended, the growing has not
    // The window is still opening: the toggle neither closes it nor restarts it, and it is not
    // listed yet.
    WindowManager::ToggleWindow(WindowId::Settings);
    EXPECT_FALSE(WindowManager::IsWindowOpen(WindowId::Settings));
    Wait(0.15);
    window->CloseIfOpen();
    // Showing a window that is closing has no effect; it stays on top until the closing ends and
    // then leaves the list.
    window->Show();
    EXPECT_EQ(WindowManager::TopWindow(), window);
    Wait(0.2);
    EXPECT_EQ(WindowManager::TopWindowId(), WindowId::None);
    EXPECT_EQ(stages, "opening opened closing closed");
  }
}

TEST_F(WindowTest, AWindowClosedWhileItOpensOpensAfreshNextTime) {
  WindowManager::OpenWindow(WindowId::Settings);
  const auto window = WindowManager::GetOrCreateWindow(WindowId::Settings);
  Wait(0.2);
  window->Close();
  Wait(0.2);
  EXPECT_FALSE(window->IsOpen());
  EXPECT_EQ(Stack(), "");

  window->Show();
  // The interrupted fade must not resume halfway: the window starts again from transparent.
  EXPECT_EQ(window->GetComponent<CanvasGroup>()->alpha, 0);
  Wait(0.6);
  EXPECT_EQ(WindowManager::OpenWindowIds(), Ids{WindowId::Settings});
  EXPECT_EQ(window->GetComponent<CanvasGroup>()->alpha, 1);
}

TEST_F(WindowTest, AWindowThatClosesItselfAsItOpensIsNeverListed) {
  const auto window = WindowManager::GetOrCreateWindow(WindowId::Notice);
  // The handler closes the window during its own opening event, so OpenWindow must cope with the
  // window being gone when the event returns.
  window->Opening.Add(window, &UIPanel::Close);
  WindowManager::OpenWindow(WindowId::Notice);
  EXPECT_EQ(WindowManager::OpenWindowIds(), Ids{});
  EXPECT_EQ(Stack(), "");
}

TEST_F(WindowTest, TheLastOpenedIsInFrontWithTheBlockerRightBehindIt) {
  const auto sign =
      Spawn("{components: {WindowVisibilityBinder: {target: Sign}}, children: [{name: Sign}]}");
  WindowManager::CloseWindow(WindowId::Notice);  // loads it before the other
  WindowManager::OpenWindow(WindowId::Settings);
  Wait(0.6);
  EXPECT_FALSE(GameObject::Find("Sign"));
  WindowManager::OpenWindow(WindowId::Notice);
  // Settings is "window" and Notice is "plain_window". Notice was loaded first, so it is in front
  // only because opening moves it there.
  EXPECT_EQ(Stack(), "window ModalBlocker plain_window ");
  EXPECT_TRUE(GameObject::Find("Sign"));
  WindowManager::CloseTopWindow();
  // The blocker does not vanish with Notice but moves behind Settings, the window now in front.
  EXPECT_EQ(Stack(), "ModalBlocker window ");

  WindowManager::GetOrCreateWindow(WindowId::Notice)->modal = false;
  // The second argument closes the other windows, and with Notice no longer modal the blocker goes
  // too.
  WindowManager::OpenWindow(WindowId::Notice, true);
  Wait(0.2);
  EXPECT_EQ(Stack(), "plain_window ");
  WindowManager::CloseAllWindows();
  EXPECT_EQ(Stack(), "");
}

TEST_F(WindowTest, OnePageIsCurrent) {
  Ids changes;
  WindowManager::PageChanged->Add([&](WindowId from, WindowId to) {
    changes.insert(changes.end(), {from, to});
  });
  const auto main = WindowManager::CurrentPage();
  for (const WindowId id : {WindowId::MainPage, WindowId::BoardPage, WindowId::None})
    WindowManager::ShowPage(id);
  // MainPage is current from the start, so showing it again reports nothing, and three calls yield
  // two changes.
  EXPECT_EQ(changes,
            (Ids{WindowId::MainPage, WindowId::BoardPage, WindowId::BoardPage, WindowId::None}));
  EXPECT_FALSE(main->gameObject->ActiveSelf());
  EXPECT_FALSE(WindowManager::CurrentPage());
}

TEST_F(WindowTest, WhatCannotBeLoadedOrRegisteredIsNamed) {
  WindowManager::OpenWindow(WindowId::Credits);
  EXPECT_NE(TakeErrors().find("framework/missing"), std::string::npos);
  WindowManager::OpenWindow(WindowId::GameMenu);
  EXPECT_NE(TakeErrors().find("GameMenu"), std::string::npos);
  WindowManagerConfig config;
  config.pageEntries = {{"twin", WindowId::MainPage}};
  // The app prefab has already registered MainPage, so another entry for it is refused, and the
  // log names the page.
  EXPECT_THROW(WindowManager::Init(config), std::invalid_argument);
  EXPECT_NE(TakeErrors().find("MainPage"), std::string::npos);
}

}  // namespace
}  // namespace tl
