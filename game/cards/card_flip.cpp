/*
 * Turns a card over in steps that start one another as their tweens finish: lift, first half,
 * second half, landing, settling. A coroutine moves the shadow along meanwhile. The steps read
 * faceUp as the side shown before the flip, since Settle inverts it last. The flag anyFlipping
 * keeps a second card from starting while one turns.
 */
#include "game/cards/card_flip.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/text/text_mesh_pro.h"
#include "framework/audio/sound_player.h"
#include "framework/tools/generic_tools.h"
#include "framework/tools/object_tools.h"
#include "framework/tools/transform_extensions.h"
#include "framework/tween/transform_tweens.h"
#include "game/cards/cut_paper.h"
#include "game/flow/curve_library.h"

namespace tl {

REGISTER_TYPE(CardFlip, RuvoBehaviour);

namespace {

constexpr const char* kShadowLayer = "Shadows";
constexpr const char* kCardLayer = "Cards";

// Children of the picture that look after themselves.
constexpr std::string_view kShadeName = "Shade";
constexpr std::string_view kStitchName = "Stitch";
constexpr std::string_view kHandName = "Hand";

constexpr float kLiftedZ = -1;
constexpr float kShadowZ = -0.029f;
constexpr float kCaptionZ = 0.1f;
constexpr Color kShadowColor{0, 0, 0, 0.3f};

}  // namespace

void CardFlip::Awake() {
  RuvoBehaviour::Awake();
  Init();
}

// A flip cut off here may never reach Settle, and a flag left set would make Flip turn later
// requests away.
void CardFlip::OnDisable() {
  RuvoBehaviour::OnDisable();
  *anyFlipping = false;
}

void CardFlip::Init() {
  mainRenderer = gameObject->GetComponentInChildren<CutPaper>();
  pieces = gameObject->GetComponentsInChildren<Renderer>();
  std::erase_if(pieces, [this](const Ref<Renderer>& piece) {
    return piece->gameObject->name == kShadeName ||
           piece->transform->IsChildOf(*mainRenderer->transform);
  });
  SetOrders(kShadowLayer, {50, 52, 51, 54});
}

// The turn's own duration is not set here. With these values a whole flip takes 0.25 + 2 *
// turnDuration + 0.4 seconds.
void CardFlip::LoadConfig() {
  const Ref<CurveLibrary> library = CurveLibrary::Load();
  liftScale = 1.3f;
  liftDuration = 0.25f;
  liftCurve = library->curves.at(CurveLibrary::kGlide);
  landDuration = 0.4f;
  landCurve = library->curves.at(CurveLibrary::kLand);
  slideOffset = {1, 0, 0};
  slidePace.duration = 0.15f;
  fullTurn = {0, 360, 0};
}

void CardFlip::Flip(const Ref<Transform>& front, const Ref<Transform>& back) {
  if (IsBusy()) return;
  front_ = front;
  back_ = back;
  if (*anyFlipping) return;

  PrepareShadow();
  // Has to come before LiftTween, whose new tweens it would otherwise remove, and after
  // PrepareShadow, which sets root.
  RemoveLeftoverTweens();
  *anyFlipping = true;
  SetOrdersFlipping();
  StartCoroutine(FollowWithShadow());
  state = State::Turning;
  LiftTween(true, {this, &CardFlip::TurnFirstHalf});
}

// Ends with faceUp false whatever it was before, as Settle inverts the true set here. Until then
// the true value makes SetOrdersRest choose the orders of a card turned away from its face.
void CardFlip::ShowFlippedAtOnce() {
  faceUp = true;
  MirrorX();
  Settle();
  transform->Rotate(Vector3::kUp, 180);
}

// Both directions start from the current place. With an offset of 1, out takes x = 3 to 4 and in
// takes 4 back to 3, so an in needs a finished out before it.
void CardFlip::SlideTween(bool out, const UnityAction& done) {
  const Vector3 here = transform->LocalPosition();
  PlayOnce<TweenPosition>(gameObject, here, out ? here + slideOffset : here - slideOffset,
                          slidePace, done);
}

void CardFlip::PrepareShadow() {
  // Later flips start from the saved pose, so one that was cut short leaves no shift or enlarged
  // scale behind.
  if (root) {
    root->transform->SetLocalScale(savedScale);
    root->transform->SetLocalPosition(savedPosition);
    return;
  }
  root = gameObject;
  savedScale = transform->LocalScale();
  savedPosition = transform->LocalPosition();
  if (loadConfig) LoadConfig();

  const Ref<GameObject> object = GameObject::Create("FlipShadow");
  object->transform->SetParent(transform, false);
  object->transform->SetLocalPosition({0, 0, kShadowZ});
  shadow = object->AddComponent<CutPaper>();
  shadow->cut = mainRenderer->cut;
  shadow->color = kShadowColor;
  GenericTools::SetSortingLayer(shadow, kCardLayer, mainRenderer->sortingOrder);
}

void CardFlip::RemoveLeftoverTweens() {
  for (const Ref<TweenBase>& tween : root->GetComponentsInChildren<TweenBase>()) {
    const std::string& name = tween->gameObject->name;
    Debug::Log("a tween is left on {}", name);
    if (name != kStitchName && name != kHandName) Destroy(tween);
  }
}

// At a z of -1 the shadow lies at (1, -1), at -0.5 it lies at (0.5, -0.5). The loop has no end of
// its own and runs until Settle stops all coroutines.
Coroutine CardFlip::FollowWithShadow() {
  while (true) {
    const float z = transform->LocalPosition().z;
    shadow->transform->SetLocalPosition({-z, z, kShadowZ});
    co_yield NextFrame{};
  }
}

// Position and scale run at the same pace, and only the scale carries `done`, so the next step is
// called once.
void CardFlip::LiftTween(bool up, const UnityAction& done) {
  const Vector3 large = savedScale * liftScale;
  const Vector3 aloft{savedPosition.XY(), up ? kLiftedZ : transform->LocalPosition().z};
  const Pace pace = up ? Pace{liftDuration, liftCurve} : Pace{landDuration, landCurve};
  PlayOnce<TweenPosition>(root, up ? savedPosition : aloft, up ? aloft : savedPosition, pace);
  PlayOnce<TweenScale>(root, up ? savedScale : large, up ? large : savedScale, pace, done);
}

void CardFlip::TurnTween(const UnityAction& done, Vector3 angles) {
  PlayOnce<TweenRotation>(root, transform->EulerAngles(), angles, {turnDuration, turnCurve}, done);
}

// Face up, the card turns to 90 and then 180 degrees; face down, to 270 and then 360. At the
// halfway angle it is edge-on, which hides the mirroring and the change of orders.
void CardFlip::TurnFirstHalf() {
  TurnTween({this, &CardFlip::TurnSecondHalf}, {0, faceUp ? 90.0f : 270.0f, 0});
}

void CardFlip::TurnSecondHalf() {
  MirrorX();
  SetOrdersHalfway();
  PrepareCaption();
  if (flipSound) flipSound->PlaySound();
  TurnTween({this, &CardFlip::Land}, {0, faceUp ? 180.0f : 360.0f, 0});
}

void CardFlip::Land() {
  state = State::Landing;
  LiftTween(false, {this, &CardFlip::FinishFlip});
}

void CardFlip::FinishFlip() {
  shadow->transform->SetLocalPosition({0, 0, kShadowZ});
  Settle();
  if (landSound) landSound->PlaySound();
}

void CardFlip::Settle() {
  SetOrdersRest();
  StopAllCoroutines();
  *anyFlipping = false;
  state = State::Idle;
  faceUp = !faceUp;
}

// A half turn about y shows a picture reversed, and negating the x scale sets it right. savedScale
// changes too, because landing returns to it: from x = 1 a lift by 1.3 reaches 1.3, mirroring
// makes that -1.3, and landing ends at -1.
void CardFlip::MirrorX() {
  savedScale.x = -savedScale.x;
  TransformExtensions::SetLocalScaleX(transform, -transform->LocalScale().x);
}

void CardFlip::PrepareCaption() {
  if (!caption) return;
  TransformExtensions::SetLocalPositionZ(caption->transform, kCaptionZ);
  TransformExtensions::SetLocalScaleX(caption->transform, 1);
}

// Orders 55 to 59 lie above the 50 to 54 of resting cards in the same layer, so the turning card
// is drawn over them.
void CardFlip::SetOrdersFlipping() {
  SetOrders(kCardLayer, faceUp ? Orders{55, 57, 56, 59} : Orders{55, 57, 59, 56});
}

void CardFlip::SetOrdersHalfway() {
  SetOrders(kCardLayer, faceUp ? Orders{55, 57, 59, 56} : Orders{57, 56, 55, 59});
}

void CardFlip::SetOrdersRest() {
  if (pieces.empty()) return;
  SetOrders(kShadowLayer, faceUp ? Orders{50, 52, 54, 51} : Orders{50, 52, 51, 54});
}

void CardFlip::SetOrders(const char* shadowLayer, Orders orders) {
  using GenericTools::SetSortingIfAlive;
  if (!caption) caption = gameObject->GetComponentInChildren<TextMeshPro>();
  SetSortingIfAlive(shadow, shadowLayer, orders.shadow);
  // The pieces come first, so a caption that is also among them ends with its own order.
  for (const Ref<Renderer>& piece : pieces) SetSortingIfAlive(piece, kCardLayer, orders.pieces);
  if (caption) SetSortingIfAlive(caption->GetComponent<Renderer>(), kCardLayer, orders.caption);
  SetSortingIfAlive(mainRenderer, kCardLayer, orders.main);
}

}  // namespace tl
