#pragma once

#include "framework/text/language_id.h"
#include "game/menu/menu_window.h"

namespace tl {

class Slider;
class Text;

/// The volumes and the language. Its sliders and its label follow whatever else changes them.
class SettingsWindow : public MenuWindow {
 public:
  Ref<Slider> musicSlider;
  Ref<Slider> soundSlider;
  Ref<Text> languageLabel;
  std::vector<LanguageId> languages;
  int languageIndex = 0;
  std::vector<Ref<GameObject>> backObjects;  // sent behind their siblings at each enable

  void OnMusicChanged(float volume);
  void OnSoundChanged(float volume);
  void NextLanguage();
  void UpdateLanguageLabel();

  static void Describe(Type<SettingsWindow>& type);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnClosed() override;

 private:
  void FollowVolumes();
  void FollowLanguage();
};

}  // namespace tl
