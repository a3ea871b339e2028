#pragma once

#include <string>
#include <vector>

#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

class FadePanel;

/// A splash: fades some objects in, holds them, fades them out, and loads the next scene.
class LanguageGatedActivator : public RuvoBehaviour {
 public:
  static constexpr int kChineseOnly = 1, kSkip = 2, kSkipToo = 3;

  Ref<FadePanel> fadePanel;
  std::vector<Ref<GameObject>> objects;
  float showDelay = 0;  // seconds
  float hideDelay = 4;
  float fadeDuration = 1;  // of both fades together
  std::string nextScene = "startup";
  int mode = 0;  // any number but those above always shows

  void ShowObjects();
  void ScheduleHide() { Invoke("HideObjects", hideDelay); }
  void HideObjects();
  void LoadNextScene();
  /// For a button.
  void Skip() { LoadNextScene(); }

  static void Describe(Type<LanguageGatedActivator>& type);

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool leaving_ = false;
};

}  // namespace tl
