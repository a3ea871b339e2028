#pragma once

#include "engine/core/static.h"
#include "framework/behaviour/ruvo_behaviour.h"
#include "game/cards/play_once.h"

namespace tl {

class CutPaper;
class Renderer;
class SoundPlayer;
class TextMeshPro;

/// Turns a card's picture over: it lifts toward the viewer, turns a quarter, changes face, turns
/// the second quarter and lands. Halfway it is mirrored, so that it keeps its outline; which face
/// shows is a matter of sorting order.
class CardFlip : public RuvoBehaviour {
 public:
  /// One card flips at a time in the whole game.
  static inline Static<bool> anyFlipping;

  float liftScale = 1;
  float liftDuration = 1;
  AnimationCurve liftCurve = AnimationCurve::Linear();
  float landDuration = 1;
  AnimationCurve landCurve = AnimationCurve::Linear();
  Vector3 slideOffset;
  Pace slidePace;
  Vector3 fullTurn;
  float turnDuration = 0.2f;
  AnimationCurve turnCurve = AnimationCurve::Linear();
  bool loadConfig = true;  // the first flip replaces the values above by the game's
  Ref<SoundPlayer> flipSound, landSound;

  bool IsBusy() const { return state != State::Idle; }
  void Flip(const Ref<Transform>& front, const Ref<Transform>& back);
  void ShowFlippedAtOnce();

  /// Moves the picture out by `slideOffset`, or back from there.
  void SlideTween(bool out, const UnityAction& done);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  enum class State { Idle = 1, Landing = 2, Turning = 4 };

  /// Sorting orders; the shadow at rest lies in a layer of its own.
  struct Orders {
    int shadow, pieces, caption, main;
  };

  void Init();
  void LoadConfig();
  void PrepareShadow();
  void RemoveLeftoverTweens();
  Coroutine FollowWithShadow();

  void LiftTween(bool up, const UnityAction& done);
  void TurnTween(const UnityAction& done, Vector3 angles);
  void TurnFirstHalf();
  void TurnSecondHalf();
  void Land();
  void FinishFlip();
  void Settle();
  void MirrorX();
  void PrepareCaption();

  void SetOrdersFlipping();
  void SetOrdersHalfway();
  void SetOrdersRest();
  void SetOrders(const char* shadowLayer, Orders orders);

  Ref<GameObject> root;
  std::vector<Ref<Renderer>> pieces;
  Ref<CutPaper> shadow;
  Ref<CutPaper> mainRenderer;
  Ref<TextMeshPro> caption;
  Ref<Transform> front_, back_;
  bool faceUp = true;  // until a flip has landed
  Vector3 savedScale, savedPosition;
  State state = State::Idle;
};

}  // namespace tl
