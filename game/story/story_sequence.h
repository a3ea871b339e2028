#pragma once

#include <string>
#include <vector>

#include "engine/core/listener.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

class Graphic;
class SpinePlayer;

/// Shows the skeleton pictures below it one after another, a tap at a time, and then opens the
/// closing window. Each picture's graphics fade in and out with it. Every enable starts it afresh.
class StorySequence : public RuvoBehaviour {
 public:
  /// Fades with the sixth picture.
  Ref<Graphic> extraGraphic;
  std::string enterAnimation;
  std::string idleAnimation;
  std::string exitAnimation;
  std::string restAnimation;

  int Index() const { return index_; }
  /// Taps are ignored while a picture comes or goes, and after the last.
  bool IsBusy() const { return busy_; }

  virtual void Next();
  void Previous();
  /// Leaves the present picture, busy or not.
  void Go(bool forward);
  void PlayIdle();
  /// The same, but a busy sequence stays busy.
  void LoopIdle();
  void Restart();

  static void Describe(Type<StorySequence>& type);

 protected:
  virtual std::vector<Ref<SpinePlayer>> FindPlayers() const = 0;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  int Count() const { return static_cast<int>(children.size()); }
  void Finish();

 private:
  void Step();
  void PlayEnter();
  void PlayExit(bool forward);
  void AfterExit();
  SpinePlayer& Current() const;
  void PlayOnCurrent(const std::string& name, bool loop, UnityAction callback);
  void FadeCurrent(const std::string& name);
  void FadeGraphic(const Ref<Graphic>& graphic, const std::string& name);

  std::vector<Ref<SpinePlayer>> children;
  int index_ = 0;
  bool busy_ = false;
};

/// A story of pictures on a canvas.
class UIAnimationSequence : public StorySequence {
 protected:
  std::vector<Ref<SpinePlayer>> FindPlayers() const override;
};

/// A story of pictures in the world. The last one stays, under the closing window.
class AnimationSequence : public StorySequence {
 public:
  void Next() override;

 protected:
  std::vector<Ref<SpinePlayer>> FindPlayers() const override;
};

}  // namespace tl
