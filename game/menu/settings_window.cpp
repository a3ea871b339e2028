/*
 * Links the volume sliders and the language label with the stored settings in both directions.
 * Moving a slider writes to `VolumeSettings`, while the change events set the sliders, the label
 * and `languageIndex` from what is stored. The sliders are then set without notifying, so an
 * update from outside is not written back as if the player had moved them.
 */
#include "game/menu/settings_window.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/audio/volume_settings.h"
#include "framework/text/game_settings.h"
#include "framework/text/text_tables.h"

namespace tl {

REGISTER_TYPE(SettingsWindow, MenuWindow);

void SettingsWindow::Describe(Type<SettingsWindow>& type) {
  using Self = SettingsWindow;
  type.Field("musicSlider", &Self::musicSlider)
      .Field("soundSlider", &Self::soundSlider)
      .Field("languageLabel", &Self::languageLabel)
      .Field("languages", &Self::languages)
      .Field("backObjects", &Self::backObjects)
      .Method("NextLanguage", &Self::NextLanguage);
}

void SettingsWindow::Awake() {
  MenuWindow::Awake();
  // The events report only later changes, so the present values are read once here.
  FollowVolumes();
  FollowLanguage();
  musicSlider->onValueChanged.Add(this, &SettingsWindow::OnMusicChanged);
  soundSlider->onValueChanged.Add(this, &SettingsWindow::OnSoundChanged);
  VolumeSettings::MusicVolumeChanged->Add(this, &SettingsWindow::FollowVolumes);
  VolumeSettings::SoundVolumeChanged->Add(this, &SettingsWindow::FollowVolumes);
  TextTables::LanguageChanged->Add(this, &SettingsWindow::FollowLanguage);
}

void SettingsWindow::OnEnable() {
  MenuWindow::OnEnable();
  UpdateLanguageLabel();
  // Each object goes in front of the ones moved before it, so under one parent the list ends up
  // reversed: A, B, C become C, B, A.
  for (const Ref<GameObject>& object : backObjects) object->transform->SetAsFirstSibling();
}

void SettingsWindow::OnClosed() {
  MenuWindow::OnClosed();
  PlayerPrefs::Save();  // a change of volume is not flushed by itself
}

void SettingsWindow::OnMusicChanged(float volume) { VolumeSettings::SetMusicVolume(volume); }

void SettingsWindow::OnSoundChanged(float volume) { VolumeSettings::SetSoundVolume(volume); }

void SettingsWindow::NextLanguage() {
  // Wraps at the end: with three languages the index runs 0, 1, 2, 0. The list must not be empty,
  // as `at(0)` would throw.
  if (++languageIndex >= std::ssize(languages)) languageIndex = 0;
  GameSettings::SetLanguage(languages.at(static_cast<std::size_t>(languageIndex)));
  UpdateLanguageLabel();
}

void SettingsWindow::UpdateLanguageLabel() {
  languageLabel->text = TextTables::LanguageRecord(GameSettings::CurrentLanguage()).displayName;
}

void SettingsWindow::FollowVolumes() {
  musicSlider->SetValueWithoutNotify(VolumeSettings::StoredMusicVolume());
  soundSlider->SetValueWithoutNotify(VolumeSettings::GetSoundVolume());
}

void SettingsWindow::FollowLanguage() {
  const auto found = std::find(languages.begin(), languages.end(), GameSettings::CurrentLanguage());
  // A current language that is not in the list counts as place 0, so with two or more languages
  // the next press chooses the one at place 1.
  languageIndex = found == languages.end() ? 0 : static_cast<int>(found - languages.begin());
  UpdateLanguageLabel();
}

}  // namespace tl
