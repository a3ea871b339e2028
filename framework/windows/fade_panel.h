#pragma once

#include "engine/core/listener.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

class TweenAlpha;

/// The panel that covers and uncovers the whole screen. It starts hidden. Its prefab wires the
/// tween's `onFinished` to `OnFadeFinished`.
class FadePanel : public RuvoBehaviour {
 public:
  Ref<TweenAlpha> fadeTween;
  UnityAction callback;  // of the latest fade; it stays after it has run
  bool keepShown = false;

  /// Each replaces a fade that is running, and its callback. Durations are in seconds.
  void Cover(UnityAction onCovered, float duration);
  void Cover(float duration) { Cover(nullptr, duration); }
  void Uncover(UnityAction onUncovered, float duration);
  void Uncover(float duration) { Uncover(nullptr, duration); }

  void Fade(bool towardsClear, float duration);
  void OnFadeFinished();
  /// The callback is not called.
  void Stop();
  void SetShown(bool shown) { gameObject->SetActive(shown); }

  static void Describe(Type<FadePanel>& type);

 protected:
  void Start() override;

 private:
  void Begin(bool cover, UnityAction onFinished, float duration);

  bool used_ = false;
};

}  // namespace tl
