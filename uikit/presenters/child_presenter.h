#pragma once

#include <vector>

#include "framework/tween/tween_base.h"

namespace tl {

class TMP_Text;

/// Shows a title in the place of another object, with an intro and an outro. Each of those first
/// destroys the tweens that the one before left.
class ChildPresenter : public RuvoBehaviour {
 public:
  Ref<GameObject> hiddenObject;    // gives way to the title
  Ref<GameObject> extraObject;     // comes and goes with the title
  Ref<GameObject> anchoredObject;  // holds the text
  Ref<TMP_Text> text;

  void Show();
  void PlayIntro();
  /// Ends by bringing `hiddenObject` back.
  void PlayOutro();
  /// For buttons.
  void Enter() { PlayIntro(); }
  void Leave() { PlayOutro(); }

  /// Makes the tween the presenter's own: played once, in game time.
  void RegisterTween(const Ref<TweenBase>& tween);
  void ClearTweens();

  static void Describe(Type<ChildPresenter>& type);

 private:
  template <class T>
  Ref<T> PlayOnText(decltype(T::from) from, decltype(T::to) to);
  void OnOutroFinished();

  std::vector<Ref<TweenBase>> spawnedTweens;
};

}  // namespace tl
