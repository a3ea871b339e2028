/*
 * Checks the menus where several controls show one setting, where parts of a window could overlap,
 * and where a translation could outgrow its place. The settings test changes each value through
 * one control, reads it from another or from the store, and relaunches to see that it was kept.
 * Screens is Player under another name, so nothing runs until a test calls Launch, and the profile
 * can be set before that.
 */
#include <fmt/core.h>

#include "engine/core/screen.h"
#include "engine/scene/prefab.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/app/app_manager.h"
#include "framework/audio/volume_settings.h"
#include "framework/text/game_settings.h"
#include "game/menu/settings_window.h"
#include "tests/journeys/player.h"
#include "tests/support/text_margin.h"
#include "uikit/dials/volume_dial.h"

namespace tl {
namespace {

using Screens = Player;

TEST_F(Screens, TheSettingsControlsAgreeAndLast) {
  Launch();
  Tap("Settings");
  // Lets the window finish opening, since the points below are taken from where its controls
  // stand.
  Wait(0.5);
  const auto window = FindObjectOfType<SettingsWindow>();
  const auto soundDial = window->transform->Find("Panel/Sound/Dial")->GetComponent<VolumeDial>();

  const Vector2 musicKnob = ScreenPointOf(window->transform->Find("Panel/Music/Dial")->gameObject);
  // A quarter of the way round the dial, in 40 small moves. The tolerance is wide because what
  // counts next is that the slider shows exactly the stored value.
  Drag(musicKnob + Vector2{90, 0}, musicKnob + Vector2{0, 90}, 40);
  const float music = VolumeSettings::StoredMusicVolume();
  EXPECT_NEAR(music, 0.5f, 0.11f);
  EXPECT_EQ(window->musicSlider->Value(), music);

  Tap(ScreenPointOf(window->soundSlider->gameObject) - Vector2{50, 0});
  EXPECT_NEAR(VolumeSettings::GetSoundVolume(), 0.35f, 0.01f);
  // The tap was on the slider, so the bars show that the dial follows it: at about 0.35 the third
  // bar is lit and the fourth is not.
  EXPECT_TRUE(soundDial->bars[2]->ActiveSelf());
  EXPECT_FALSE(soundDial->bars[3]->ActiveSelf());

  Tap("NextLanguage");
  EXPECT_EQ(window->languageLabel->text, "한국어");
  EXPECT_FLOAT_EQ(GameObject::Find("Wheel")->transform->LocalEulerAngles().z, 252);

  const Vector2 wheel = ScreenPointOf(GameObject::Find("Marker")) + Vector2{0, 60};
  Drag(wheel, wheel + Vector2{150, 0}, 11);
  Wait(0.5);
  // The label must follow a turn of the wheel as it follows the button.
  EXPECT_EQ(window->languageLabel->text, "Português");
  for (int i = 0; i < 2; ++i) Tap("NextLanguage");  // on from the wheel's choice, and round the end
  Tap("Close");
  Wait(0.5);

  Launch();
  EXPECT_EQ(GameSettings::CurrentLanguage(), LanguageId::ChineseSimplified);
  EXPECT_EQ(VolumeSettings::GetMusicVolume(), music);
}

TEST_F(Screens, TheLanguageNamedAboveTheWheelCoversNoneOfIt) {
  Launch();
  Tap("Settings");
  Wait(0.5);
  const Ref<Transform> language =
      FindObjectOfType<SettingsWindow>()->transform->Find("Panel/Language");
  const auto edges = [&](const char* name) {
    const auto corners = language->Find(name)->GetComponent<RectTransform>()->WorldCorners();
    return std::pair{corners[0].y, corners[1].y};  // bottom and top
  };
  // The dial shows the part of the wheel that is inside it.
  EXPECT_GE(edges("Pocket").first, edges("Dial").second);
  // The marker's top must reach above the dial's lower edge, so that it points into the wheel.
  EXPECT_GT(edges("Marker").second, edges("Dial").first);
}

TEST_F(Screens, AButtonAndACheckBoxClickAsTheyArePressed) {
  profile.platform = RuntimePlatform::IPhonePlayer;
  profile.systemLanguage = SystemLanguage::ChineseSimplified;
  Launch();
  WaitUntil([this] { return CanTap("Accept"); }, "the consent");
  for (const char* name : {"Accept", "Agree"}) {
    const int before = audio.TimesPlayed("ButtonPress");
    // The sound is counted while the pointer is still down, so a click that came with the release
    // would fail.
    Press(ScreenPointOf(Tappable(name)));
    Step();
    EXPECT_EQ(audio.TimesPlayed("ButtonPress"), before + 1) << name;
    Release();
  }
}

TEST_F(Screens, EveryTextOfTheMenusFitsWithAMarginInEveryLanguageAndSize) {
  Launch();
  const Ref<Transform> root = AppManager::Instance()->uiRoot;
  for (const char* path : {"windows/level_select", "windows/settings", "windows/credits",
                           "windows/game_menu", "windows/confirm_new_game", "transitions/ending"}) {
    // All windows stand under one root at the same time, so that a single search finds their
    // texts.
    Instantiate(Prefab::Load(path), root);
  }
  for (const char* hidden : {"Message", "Pages/MainPage/MenuPanel/Content/Privacy"}) {
    // Switched on so that the texts which the menu hides at first are measured as well.
    root->Find(hidden)->gameObject->SetActive(true);
  }
  for (const auto [width, height] : kCheckedScreenSizes) {
    Screen::SetSize(width, height);
    // The list comes from the settings window created above, so a language added there is checked
    // too.
    for (const LanguageId language : FindObjectOfType<SettingsWindow>()->languages) {
      GameSettings::SetLanguage(language);
      // Gives the new size and language time to reach the layout before the texts are measured.
      Step(2);
      for (const Ref<Text>& text : root->gameObject->GetComponentsInChildren<Text>()) {
        SCOPED_TRACE(
            fmt::format("{} in {} at {}x{}", text->Path(), NameOf(language), width, height));
        EXPECT_NE(text->text, "");
        EXPECT_TRUE(FitsWithAMargin(*text));
      }
    }
  }
}

}  // namespace
}  // namespace tl
