/*
 * Plays tweens on objects spawned from text and compares the properties they write with values
 * worked out by hand. The first tests cover the timing shared by the tweens: direction, delay,
 * looping, time scale and reuse through Begin. Later ones cover the property each tween writes,
 * paths, groups started together, presets and springs. Timed values are compared with a small
 * tolerance because simulated time advances in frames, while end values are often compared exactly
 * because a finished tween must land on its target.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/core/type_info.h"
#include "engine/render/gizmos.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/text_mesh_pro.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/curve_effect.h"
#include "engine/ui/image.h"
#include "framework/tween/camera_tweens.h"
#include "framework/tween/graphic_tweens.h"
#include "framework/tween/path_tweens.h"
#include "framework/tween/size_tweens.h"
#include "framework/tween/spring_position.h"
#include "framework/tween/text_tweens.h"
#include "framework/tween/transform_tweens.h"
#include "framework/tween/tween_alpha.h"
#include "framework/tween/tween_presets.h"
#include "framework/tween/tween_volume.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

class TweenTest : public EngineTest {
 protected:
  /// An idle tween of x from 0 to 1 that counts its finishes.
  Ref<TweenPosition> Slider(const std::string& fields = "") {
    // The tween starts disabled so that nothing moves before a test plays it. The extra fields are
    // pasted into the braces after a comma, so they must be written as "name: value" pairs.
    const auto tween =
        Spawn("components: {TweenPosition: {enabled: false, to: [1, 0], " + fields + "}}")
            ->GetComponent<TweenPosition>();
    tween->AddOnFinished([this] { ++finishes; });
    return tween;
  }

  // Shared by all the tweens of a test, so a test that plays several rounds sets it back to 0
  // first.
  int finishes = 0;
};

TEST_F(TweenTest, EachStyleAndDirectionEndsUpWhereItShould) {
  struct Case {
    const char* fields;
    bool forward;
    double seconds;
    float x;
    int finishes;
  };
  // With a duration of 1 s, x equals the elapsed share. A 0.5 s delay leaves 0.25 after 0.75 s; a
  // loop wraps 1.25 to 0.25; a ping-pong at 1.25 is on its way back at 0.75 and at 2.25 on its way
  // out again at 0.25. A zero duration ends at 1 even when played backward, and a curve rising to
  // 2 carries x past its target.
  for (const Case& c : {Case{"", true, 0.5, 0.5f, 0},
                        {"", true, 1.25, 1, 1},
                        {"", false, 1.25, 0, 1},
                        {"delay: 0.5", true, 0.75, 0.25f, 0},
                        {"duration: 0", false, 0, 1, 1},
                        {"style: Loop", true, 1.25, 0.25f, 0},
                        {"style: Loop", false, 1.25, 0, 0},
                        {"style: PingPong", true, 1.25, 0.75f, 0},
                        {"style: PingPong", true, 2.25, 0.25f, 0},
                        {"animationCurve: [[0, 0], [1, 2]]", true, 1.25, 2, 1}}) {
    const auto tween = Slider(c.fields);
    finishes = 0;
    tween->PlayFromStart(c.forward);
    Wait(c.seconds);
    EXPECT_NEAR(tween->Value().x, c.x, 0.04f) << c.fields;
    EXPECT_EQ(finishes, c.finishes) << c.fields;
    // A tween cut off halfway, as in the first case, would otherwise finish during the next one
    // and add to its count.
    tween->Disable();
  }
}

TEST_F(TweenTest, OnlyTweensInGameTimeStopWithIt) {
  const auto real = Slider(), scaled = Slider("ignoreTimeScale: false");
  Time::SetTimeScale(0);
  real->PlayForward();
  scaled->PlayForward();
  Wait(0.5);
  EXPECT_EQ(scaled->Factor(), 0);
  // The real-time tween has reached about 0.5 by now. Toggling turns it round, so 0.25 s later it
  // is back near 0.25, while the scaled one has not left 0.
  real->Toggle();
  Wait(0.25);
  EXPECT_NEAR(real->Factor(), 0.25f, 0.04f);
}

TEST_F(TweenTest, BeginReusesTheTweenOfGroupZeroAndIsSilentWithoutADuration) {
  // Being in group 3 keeps this tween out of Begin's reach, so Begin has to add a second one.
  const auto tween = Slider("tweenGroup: 3");
  const auto begun = TweenPosition::Begin(tween->gameObject, 1, {4, 0, 0});
  EXPECT_NE(begun, tween);
  begun->PlayReverse();
  begun->AddOnFinished([this] { ++finishes; });
  // A zero duration puts the value at 2 at once on the same component, and the listener added
  // above must not hear of it.
  EXPECT_EQ(TweenPosition::Begin(tween->gameObject, 0, {2, 0, 0}), begun);
  Step();
  EXPECT_EQ(finishes, 0);

  TweenPosition::Begin(tween->gameObject, 1, {4, 0, 0});  // the earlier duration again
  Wait(0.5);
  // The tween now runs from the 2 set above to 4, so half of its second gives 3.
  EXPECT_NEAR(begun->Value().x, 3, 0.1f);
  // Runs the method registered under this label, which jumps to the end value without waiting for
  // the tween.
  EXPECT_TRUE(CallByName(*begun, "Assume value of 'To'"));
  EXPECT_EQ(begun->Value().x, 4);
}

TEST_F(TweenTest, EachTweenWritesItsOwnProperty) {
  const auto ui = Spawn(
      "{rect: {size: [300, 80]}, components: {Image: {}, CanvasGroup: {}, CurveEffect: {}, "
      "TweenCurveText: {target: ., duration: 0.1}}}");
  const auto text = Spawn("{rect: {}, components: {TextMeshPro: {}, CanvasGroup: {}}}");
  const auto lamp = Spawn("components: {Light: {}, Camera: {}, AudioSource: {}}");
  const auto solid =
      Spawn("{transform: {position: [1, 2], scale: 3}, components: {MeshRenderer: {}}}");
  const auto follower = GameObject::Create("Follower");
  TweenHeight::Begin(ui->GetComponent<RectTransform>(), 0.1f, 120);
  TweenFill::Begin(ui, 0.1f, 0.25f);
  // What alpha acts on depends on the object: the canvas group goes before an image, a text goes
  // before its canvas group, and a mesh uses its material. The checks below for an alpha of 1 make
  // sure that the component passed over is untouched.
  for (const auto& object : {ui, text, solid}) TweenAlpha::Begin(object, 0.1f, 0.5f);
  TweenTextFloat::Begin(text, 0.1f, 20);
  TweenColor::Begin(lamp, 0.1f, Color::kBlack);
  TweenFieldOfView::Begin(lamp, 0.1f, 30);
  TweenOrthographicSize::Begin(lamp, 0.1f, 2);
  TweenVolume::Begin(lamp, 0.1f, 0);
  TweenRotation::Begin(lamp, 0.1f, Quaternion::Euler({0, 0, 90}));
  // The flag is set after Begin has returned, so it must be read when the tween finishes, not when
  // it starts.
  TweenTransform::Begin(follower, 0.1f, solid->transform)->parentWhenFinished = true;
  Wait(0.2);

  EXPECT_EQ(ui->GetComponent<RectTransform>()->SizeDelta(), (Vector2{300, 120}));
  EXPECT_EQ(ui->GetComponent<Image>()->fillAmount, 0.25f);
  EXPECT_EQ(ui->GetComponent<Image>()->color.a, 1);
  EXPECT_EQ(ui->GetComponent<CanvasGroup>()->alpha, 0.5f);
  EXPECT_EQ(ui->GetComponent<CurveEffect>()->strength, 1);
  EXPECT_EQ(text->GetComponent<TextMeshPro>()->color.a, 0.5f);
  EXPECT_EQ(text->GetComponent<TextMeshPro>()->characterSpacing, 20);
  EXPECT_EQ(text->GetComponent<CanvasGroup>()->alpha, 1);
  EXPECT_EQ(solid->GetComponent<Renderer>()->GetMaterial()->color.a, 0.5f);
  // Fading to black switches the light off, just as a volume of 0 switches the audio source off.
  EXPECT_FALSE(lamp->GetComponent<Light>()->Enabled());
  EXPECT_FALSE(lamp->GetComponent<AudioSource>()->Enabled());
  EXPECT_EQ(lamp->GetComponent<Camera>()->fieldOfView, 30);
  EXPECT_EQ(lamp->GetComponent<Camera>()->orthographicSize, 2);
  EXPECT_NEAR(lamp->transform->EulerAngles().z, 90, 1e-3f);
  EXPECT_EQ(follower->transform->Parent(), solid->transform);
  // The follower takes the target's world position; the parent's scale of 3 must not alter it.
  EXPECT_EQ(follower->transform->Position(), Vector3(1, 2, 0));

  // The object has no audio source, so the tween disables itself and logs why.
  EXPECT_FALSE(TweenVolume::Begin(ui, 1, 1)->Enabled());
  EXPECT_NE(TakeErrors().find("no audio source"), std::string::npos);
}

TEST_F(TweenTest, PathsAreSampledAlongTheirPoints) {
  const auto object = Spawn(R"(
components:
  TweenPositionPath: {path: [[0, 0], [2, 0], [2, 4]], animationCurve: [[0, 0, 0, 0], [0.5, 0.5], [1, 2]]}
  TweenBezierPosition: {startHandle: Up, endHandle: Up, endPoint: End}
children: [{name: Up, transform: {position: [0, 4]}}, {name: End, transform: {position: [2, 0]}}]
)");
  const auto path = object->GetComponent<TweenPositionPath>();
  // The curve gives 0.5 here, and 0.5 times three points is 1.5: halfway from the second point to
  // the third, at (2, 2).
  path->Sample(0.5f, false);
  // The curve ends at 2, which lies beyond the path. The failed sample must leave the earlier
  // value in place.
  EXPECT_THROW(path->Sample(1, false), std::out_of_range);
  EXPECT_EQ(path->Value(), Vector3(2, 2, 0));

  const auto curve = object->GetComponent<TweenBezierPosition>();
  // The end handle is an offset from the end point, so the control points are (0, 0), (0, 4), (2,
  // 4) and (2, 0). Halfway, x is (3 * 2 + 2) / 8 = 1 and y is (3 * 4 + 3 * 4) / 8 = 3.
  EXPECT_EQ(curve->Evaluate(0.5f), Vector3(1, 3, 0));
  curve->endPoint->SetLocalPosition({6, 0, 0});
  // The end point moved after the first evaluation, so its position must be read anew on each
  // call.
  EXPECT_EQ(curve->Evaluate(1), Vector3(6, 0, 0));
  curve->HandleDrawGizmos();
  EXPECT_EQ(Gizmos::Lines().size(), 100u);
}

TEST_F(TweenTest, AGroupReportsOnceForEachPlayWhenItsSlowestTweenEnds) {
  const auto object = Spawn(R"(
components:
  PlayTween: {tweenGroup: 1, resetMode: 1, activateMode: 1, disableCondition: -1}
  TweenScale: {enabled: false, tweenGroup: 1, duration: 0}
  TweenPosition: {enabled: false, tweenGroup: 1, duration: 0.3}
  TweenRotation: {enabled: false, tweenGroup: 2}
)");
  const auto player = object->GetComponent<PlayTween>();
  player->AddFinishedListener([this] { ++finishes; });
  // The backward round leaves the object inactive, so the last forward round also shows that Play
  // can switch it on again.
  for (const bool forward : {true, false, true}) {
    finishes = 0;
    player->Play(forward);
    Wait(0.2);
    // The scale tween has ended by now, but the position tween needs 0.3 s, so the group must not
    // have reported yet.
    EXPECT_EQ(finishes, 0);
    EXPECT_FALSE(object->GetComponent<TweenRotation>()->Enabled());
    Wait(0.2);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(object->ActiveSelf(), forward);
    object->GetComponent<TweenScale>()->duration = 0.1f;  // without one it cannot face backward
  }
}

TEST_F(TweenTest, PresetsOnOneTemplatePlayApart) {
  const auto object = Spawn(R"(
transform: {position: [5, 7]}
components: {ScreenSlideTweenPreset: {template: ., slideFrom: 4}, SlideUpTweenPreset: {template: ., reversed: 2}}
)");
  const auto drivers = object->GetComponents<TweenGroupDriver>();
  // Each driver needs its own group number, or playing one preset would also start the tweens of
  // the other on this shared template.
  EXPECT_EQ(drivers.at(1)->GroupId(), 102);
  drivers.at(0)->Play(true);
  // Play moves the object to its starting place at once, before a frame has passed.
  EXPECT_EQ(object->transform->Position(), Vector3(5, -1080, 0));
  Wait(1.1);
  EXPECT_EQ(object->transform->Position(), Vector3(5, 7, 0));
  drivers.at(1)->Play(true);
  Wait(1.1);
  EXPECT_EQ(object->transform->Position(), Vector3(5, 1080, 0));
  EXPECT_EQ(object->transform->LocalScale().x, 1.5f);
}

TEST_F(TweenTest, ASpringSnapsToItsTargetAndStops) {
  const auto object = GameObject::Create("Bob");
  const auto spring = SpringPosition::Begin(object, {10, 0, 0}, 10);
  // Adds 1 only if Current points to this very spring during the callback.
  spring->onFinished = [&] { finishes += *SpringPosition::Current == spring; };
  Wait(0.1);
  // A spring of strength 10 closes most of the gap in 0.1 s: 10 * (1 - 1/e) is about 6.3, within
  // the tolerance.
  EXPECT_NEAR(object->transform->Position().x, 6.4f, 0.2f);
  Wait(1);
  EXPECT_EQ(object->transform->Position().x, 10);
  EXPECT_EQ(finishes, 1);
}

}  // namespace
}  // namespace tl
