#pragma once

#include "engine/core/listener.h"
#include "engine/core/named_enum.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

class TextMeshPro;
class TextMeshWarp;
class TweenBase;

/// `Current` slides in. `Plain` counts one year to a level, not two.
NAMED_ENUM(YearLabelMode, Previous, Current, Plain);

/// Shows the year of the level being played, or of the one before it.
class YearLabel : public RuvoBehaviour {
 public:
  enum class State { Idle, SlidePending, Sliding };

  static constexpr int kFirstYear = 1976;
  static constexpr int YearOf(int index) { return kFirstYear + 2 * index; }

  std::vector<Ref<TextMeshPro>> texts;  // all show the same
  Ref<Behaviour> decoration;            // this and the three below are optional
  Ref<GameObject> slideObject;
  Ref<TextMeshWarp> warp;
  Ref<TweenBase> showTween;
  YearLabelMode mode = YearLabelMode::Previous;

  void Refresh();
  /// The last level gets the closing text in place of a year.
  void UpdateText(int index);
  void SetYear(int yearsOn);
  void ShowEndText();
  void SetText(const std::string& text);
  /// Invisible for a negative number.
  void SetVisible(int number);
  void SetState(State next);

  void PlayShow();
  void PlayHide();
  static void SlideIn(const Ref<GameObject>& object, const UnityAction& callback);

  static void Describe(Type<YearLabel>& type);

 protected:
  void Update() override;

 private:
  void OnSlidIn();

  int levelIndex = 0;
  State state = State::Idle;
};

}  // namespace tl
