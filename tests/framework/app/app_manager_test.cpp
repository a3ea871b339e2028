/*
 * Runs the application's manager together with its services: start-up, scene loads, music, camera,
 * fades, messages and windows. Most tests start the app prefab through StartApp, then step frames
 * or wait for simulated time, because pages, loads and fades finish in later frames. Callbacks
 * append to a local string or counter, which shows both their order and how often they ran. Errors
 * that a test provokes are fetched with TakeErrors and searched for a telling word.
 */
#include "framework/app/app_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/scene/prefab.h"
#include "engine/services/native_messages.h"
#include "engine/services/player_prefs.h"
#include "engine/services/ubiquitous_store.h"
#include "framework/app/app_event_listener.h"
#include "framework/app/fade_transition.h"
#include "framework/app/message_box_service.h"
#include "framework/audio/volume_settings.h"
#include "framework/behaviour/click_relay.h"
#include "framework/behaviour/dual_event_behaviour.h"
#include "framework/camera/camera_centering.h"
#include "framework/camera/camera_service.h"
#include "framework/storage/save_store.h"
#include "framework/tools/sound_tools.h"
#include "framework/windows/message_popup.h"
#include "framework/windows/modal_popup.h"
#include "framework/windows/window_loader.h"
#include "framework/windows/window_manager.h"
#include "tests/support/pixel_test.h"

namespace tl {
namespace {

// Returns before a frame has run, so the start page is not open yet; tests that need it step
// first.
Ref<AppManager> StartApp() {
  return Instantiate(Prefab::Load("framework/app"))->GetComponent<AppManager>();
}

using AppTest = EngineTest;

TEST_F(AppTest, SetsUpServicesThenTheRegulationAndShowsTheStartPageAtItsStart) {
  // Set from inside the regulation callback, which has to be in place before Spawn because it runs
  // during that call.
  bool servicesFirst = false;
  *AppManager::StartRegulation = [&] { servicesFirst = bool{MessageBoxService::Instance()}; };
  Spawn("{base: framework/app, components: {MessageBoxService: {}, AppManager: {services: [.]}}}");
  EXPECT_TRUE(servicesFirst);
  // The page waits for the first frame, although services and regulation have already run.
  EXPECT_EQ(WindowManager::CurrentPageId(), WindowId::None);
  UnitySendMessage("App", "OnCloudChanged", "");  // an error in the log without a receiver
  Step();
  EXPECT_TRUE(WindowManager::CurrentPage()->IsOpen());
  EXPECT_FALSE(GameObject::Find("FadePanel"));
  EXPECT_FALSE(GameObject::Find("ModalBlocker"));
}

TEST_F(AppTest, OnAPhoneTheManagerHearsOfChangesMadeToTheCloudElsewhere) {
  // Chosen before the app starts, so that start-up already sees a phone.
  profile.platform = RuntimePlatform::IPhonePlayer;
  StartApp();
  SaveStore::SetInt("level", 1);
  // On this platform the value goes to the cloud store and leaves no copy in the preferences.
  EXPECT_EQ(PlayerPrefs::HasKey("level"), false);
  fileStore.Replace(NSUbiquitousKeyValueStore::kFile, R"({"level":"7"})");
  Wait(2);
  EXPECT_EQ(std::ranges::count(log.infos, "The cloud store was changed on another device"), 1);
  // The number was stored as the text "7" and is still read as an integer.
  EXPECT_EQ(SaveStore::GetInt("level", 0), 7);
}

TEST_F(AppTest, ALoadBlocksOthersUntilItsPageIsShown) {
  WriteResource("scenes/a_game_menu.yaml", "objects: []");
  WriteResource("scenes/table.yaml", "objects: [{name: Board}]");
  const auto app = StartApp();
  std::string events;
  AppManager::SceneLoading->Add([&](const std::string& name) { events += "<" + name; });
  AppManager::SceneLoaded->Add([&](const std::string& name) { events += " " + name + ">"; });
  Step();

  app->LoadSceneAsync("a_game_menu");
  // Holds the load just before its scene comes alive, which keeps it pending for as long as the
  // test needs.
  app->AllowSceneActivation(false);
  Step(3);
  // False means that the load was refused: the first is still pending, and no event for "table"
  // may turn up in the list below.
  EXPECT_FALSE(app->LoadSceneAdditive("table"));
  app->AllowSceneActivation(true);
  Step();
  EXPECT_EQ(events, "<a_game_menu a_game_menu>");
  EXPECT_EQ(WindowManager::CurrentPageId(), WindowId::BoardPage);

  EXPECT_TRUE(app->LoadSceneAdditive("table"));
  Step();
  // Called right after the additive load, this return has no effect and Board stays. Once
  // ShowMenuPage has been called, the same call removes Board and opens the main page.
  app->ReturnToMainPage();
  Step();
  EXPECT_TRUE(GameObject::Find("Board"));
  app->ShowMenuPage();
  app->ReturnToMainPage();
  Step();
  EXPECT_FALSE(GameObject::Find("Board"));
  EXPECT_EQ(WindowManager::CurrentPageId(), WindowId::MainPage);
}

TEST_F(AppTest, ALoadThatShowsNoPageOrFailsBlocksNothing) {
  WriteResource("scenes/harbour.yaml", "objects: [{name: Quay}]");
  WriteResource("scenes/a_game_menu.yaml", "objects: []");
  const auto app = StartApp();
  std::string loaded;
  AppManager::SceneLoaded->Add([&](const std::string& name) { loaded += name + ";"; });
  Step();
  const WindowId page = WindowManager::CurrentPageId();

  // A name with neither marker keeps the page, and the load is over all the same.
  app->LoadScene("harbour");
  Step(2);
  EXPECT_TRUE(GameObject::Find("Quay"));
  EXPECT_EQ(loaded, "harbour;");
  EXPECT_EQ(app->CurrentScene(), "harbour");
  EXPECT_EQ(WindowManager::CurrentPageId(), page);

  for (const bool additive : {false, true}) {
    if (additive) {
      // True says only that the load was accepted; that the scene does not exist comes out in a
      // later frame. Being accepted also proves that the failed load of the first pass no longer
      // blocks.
      EXPECT_TRUE(app->LoadSceneAdditive("nowhere"));
    } else {
      app->LoadScene("nowhere");
    }
    Step(2);
    EXPECT_NE(TakeErrors().find("nowhere"), std::string::npos);
    // A name left pending here would turn away the loads that follow.
    EXPECT_EQ(app->PendingScene(), "") << additive;
  }

  app->LoadScene("a_game_menu");
  Step(2);
  // The failed loads must not be announced as loaded, so "nowhere" is absent.
  EXPECT_EQ(loaded, "harbour;a_game_menu;");
  EXPECT_EQ(WindowManager::CurrentPageId(), WindowId::BoardPage);
}

TEST_F(AppTest, MusicFadesOutChangesAndComesBackToTheChosenVolume) {
  const auto app = StartApp();
  VolumeSettings::SetMusicVolume(0.8f);
  app->PlayMusicClip(Resources::Load<AudioClip>("audio/Music/MenuMusic"));
  Step();
  const auto next = Resources::Load<AudioClip>("audio/Music/GameMusic");
  app->CrossFadeMusic(AnimationCurve::Linear(), next);
  // The linear curve takes one second down and one up. At 0.5 s the old clip is at half of 0.8, at
  // 1.5 s the new one is at half on its way up, and at 2.5 s the fade is over.
  Wait(0.5);
  ASSERT_TRUE(audio.Playing("MenuMusic"));
  EXPECT_NEAR(app->musicSource->volume, 0.4f, 0.03f);
  Wait(1);
  EXPECT_FALSE(audio.Playing("MenuMusic"));
  EXPECT_NEAR(app->musicSource->volume, 0.4f, 0.05f);
  Wait(1);
  // The clip is already playing, so this fade must neither dip the volume nor start the clip
  // again.
  app->CrossFadeMusic(AnimationCurve::Linear(), next);
  Step(5);
  EXPECT_EQ(app->musicSource->volume, 0.8f);
  EXPECT_EQ(audio.TimesPlayed("GameMusic"), 1);

  // A clip that is asked for in the middle of a fade is not replaced at the fade's turn.
  app->CrossFadeMusic(AnimationCurve::Linear(),
                      Resources::Load<AudioClip>("audio/Music/MenuMusic"));
  Wait(0.5);
  app->PlayMusicClip(Resources::Load<AudioClip>("audio/Music/Title"));
  Wait(1);
  EXPECT_TRUE(audio.Playing("Title"));
  // 1.5 s after the start a fade still running would be at about 0.4, so the full volume shows
  // that PlayMusicClip ended it.
  EXPECT_EQ(app->musicSource->volume, 0.8f);

  // An empty curve is reported as an error.
  app->CrossFadeMusic({}, nullptr);
  EXPECT_NE(TakeErrors().find("curve"), std::string::npos);
}

TEST_F(AppTest, ASoundFindsOrMakesAListenerAndIsDroppedWhenInaudible) {
  const auto clip = Resources::Load<AudioClip>("audio/Effects/CardDrop");
  // With neither a listener nor a camera in the scene there is nothing to play on, and the result
  // is null.
  EXPECT_FALSE(CommonTools::PlaySound(clip));
  const auto camera = Spawn("components: {Camera: {}}");
  EXPECT_FALSE(CommonTools::PlaySound(clip, 0.01f));
  // The camera has no listener of its own, yet it becomes the place of the sound. A volume of 0.01
  // is dropped, while 0.02 is still played.
  EXPECT_EQ(CommonTools::PlaySound(clip, 0.02f)->gameObject, camera);
  Step();
  EXPECT_EQ(audio.TimesPlayed("CardDrop"), 1);
  camera->SetActive(false);
  const auto other = Spawn("components: {AudioListener: {}}");
  // An inactive camera no longer counts, so the sound goes to the other listener.
  EXPECT_EQ(CommonTools::PlaySound(clip)->gameObject, other);
}

TEST_F(AppTest, TheCameraFollowsTheScreenAndCentresOnABoard) {
  const auto app = StartApp();
  struct Case {
    int width, height;
    float size;
  };
  // The size is 9.6 divided by the aspect ratio, which keeps the width in view: 9.6 / (2048 /
  // 1536) = 7.2 and 9.6 / 1.86 = 5.16129. The very wide 2436 by 1125 would come to about 4.43 that
  // way, but gets 5.4.
  for (const Case& c :
       {Case{1920, 1080, 5.4f}, {2048, 1536, 7.2f}, {2436, 1125, 5.4f}, {1860, 1000, 5.16129f}}) {
    Screen::SetSize(c.width, c.height);
    Step();
    EXPECT_NEAR(app->OrthographicSize(), c.size, 1e-4f) << c.width;
  }
  app->gameObject->AddComponent<CameraCentering>()->SetSize(6, 8);
  // The first size runs along y and the second along x, so 6 and 8 put the centre at 4, 3. The
  // camera keeps its depth.
  EXPECT_EQ(CameraService::GetCamera()->transform->Position(), Vector3(4, 3, -10));
}

TEST_F(AppTest, AFadeReplacesTheOneBeforeAndRunsWhilePaused) {
  const auto app = StartApp();
  std::string done;
  app->ShowFadePanel([&] { done += "first "; }, 0.2f);  // before the panel's own start
  app->Pause();
  Step(12);
  ASSERT_TRUE(GameObject::Find("FadePanel"));
  // Replaces the fade in progress, whose callback is dropped: "first" must not appear, now or
  // later. Time is paused, so both fades have to run on unscaled time.
  app->HideFadePanel([&] { done += "second"; }, 0.2f);
  EXPECT_EQ(done, "");
  Wait(0.3);
  EXPECT_EQ(done, "second");
  EXPECT_FALSE(GameObject::Find("FadePanel"));

  ModalPopup::Show(app->gameObject->AddComponent<FadeTransition>(), [&] { done = "covered"; });
  Wait(0.3);
  EXPECT_EQ(done, "covered");
  // A transition used as a popup reports when the screen is covered and leaves the panel up,
  // unlike the hiding fade above.
  EXPECT_TRUE(GameObject::Find("FadePanel"));
}

TEST_F(AppTest, OneMessageShowsAtATimeUnlessAnotherIsForced) {
  const auto service = Spawn(R"(
components: {MessageBoxService: {messagePopup: Plain, timedPopup: Timed}}
children:
  - {name: Plain, active: false, components: {MessagePopup: {messages: [Zero, One]}}, children: [{name: Zero}, {name: One}]}
  - {name: Timed, active: false, components: {TimedMessagePopup: {messages: [Brief]}}, children: [{name: Brief}]}
)")
                           ->GetComponent<MessageBoxService>();
  // Has to come before the first message is shown.
  service->Init();
  service->ShowMessage(1, false, [] { ADD_FAILURE() << "a popup that was forced away completed"; });
  // An event reported while a plain message is open does not close it.
  AppEventListener::Report("ignored");
  EXPECT_TRUE(GameObject::Find("One") && !GameObject::Find("Zero"));

  // Forced, so it pushes message One aside without calling that message's callback. Its own
  // callback asks for an unforced message, which can show only if the timed one has given up its
  // place before it calls back.
  service->ShowTimedMessage(
      0, true, [&] { service->ShowMessage(0, false, nullptr); }, 0.2f);
  EXPECT_TRUE(GameObject::Find("Brief") && !GameObject::Find("One"));
  Wait(0.3);
  EXPECT_TRUE(GameObject::Find("Zero") && !GameObject::Find("Brief"));

  service->ShowMessage(7, true, nullptr);
  EXPECT_NE(TakeErrors().find("no message 7"), std::string::npos);
  // The forced request has cleared the popup before the bad index is noticed, so nothing is left
  // showing.
  EXPECT_FALSE(ModalPopup::IsShowing());
}

TEST_F(AppTest, ALoadedWindowReportsThroughItsFirstChannel) {
  WriteResource("transitions/curtain.yaml", "components: {DualEventBehaviour: {}}");
  const auto app = StartApp();
  int calls = 0;
  // The name is looked up under "transitions/", and the callback is attached to the first channel
  // only.
  const auto window = WindowLoader::Open("curtain", [&] { ++calls; });
  EXPECT_EQ(window->transform->Parent(), app->uiRoot);
  window->RaiseSecond();
  window->RaiseFirst();
  window->RemoveAllListeners();
  window->RaiseFirst();
  // One call in all: the second channel is not heard, and the last raise comes after the listeners
  // were removed.
  EXPECT_EQ(calls, 1);
  EXPECT_THROW(WindowLoader::Open("nothing", nullptr), std::logic_error);
}

struct AppPixelTest : PixelTest {
  AppPixelTest() : PixelTest(480, 270) {}
};

TEST_F(AppPixelTest, AModalWindowGrowsOverTheBlockerWhichKeepsTapsFromThePage) {
  const auto app = StartApp();
  Step();
  int taps = 0;
  WindowManager::CurrentPage()->GetComponent<ClickRelay>()->onClick.Add([&] { ++taps; });
  Tap({10, 10});
  WindowManager::OpenWindow(WindowId::Settings);
  Wait(0.2);
  // This point is near the window's final edge: still the page after 0.2 s, and covered once the
  // window has grown.
  EXPECT_TRUE(Shows(330, 135, Color::kWhite));
  Wait(0.5);
  EXPECT_TRUE(Shows(330, 135, Color::kRed));
  EXPECT_TRUE(Shows(10, 10, {0.5f, 0.5f, 0.5f}));
  Tap({10, 10});
  // The count is still that of the tap before the window opened; the blocker, which also darkens
  // the page to half, took the second.
  EXPECT_EQ(taps, 1);

  app->ShowFadePanel(0);
  Step();
  // The fade panel lies over the open window too.
  EXPECT_TRUE(Shows(330, 135, {0, 0, 1}));
}

}  // namespace
}  // namespace tl
