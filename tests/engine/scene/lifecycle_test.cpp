/*
 * Drives game objects through whole frames and checks which callbacks run, in what order and in
 * which frame. Callback tests attach probes, advance the run with Step or Wait, and compare the
 * text that the probes wrote into one shared diary. Taking the diary also empties it, so a
 * comparison covers only what happened since the previous one. The last two tests compare
 * positions of transforms and rectangles instead.
 */
#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/scene/rect_transform.h"
#include "tests/engine/scene/probe.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

class Lifecycle : public EngineTest {
 protected:
  Ref<Probe> Add(const std::string& name) {
    return GameObject::Create(name)->AddComponent<Probe>();
  }
};

// Every note marks one resumption, so the diary shows the frame in which each kind of wait ended.
Coroutine Count(Probe* probe) {
  probe->Note("one");
  co_yield NextFrame{};
  probe->Note("two");
  co_yield WaitForEndOfFrame{};
  probe->Note("three");
  co_yield WaitForSeconds{0.5f};
  probe->Note("four");
}

TEST_F(Lifecycle, CallbacksComeInOrderAndWaitForActivation) {
  const auto root = Spawn(R"(
name: a
components: {Probe: }
children: [{name: b, active: false, components: {Probe: {enabled: false}}}])");
  // Start is still missing because it waits for the next frame, and b is silent because its object
  // is inactive.
  EXPECT_EQ(Probe::TakeDiary(), "a.Awake a.OnEnable ");
  root->transform->Find("b")->gameObject->SetActive(true);
  Step();
  // Activating the object is enough for Awake, but the component itself is disabled, so b gets
  // neither OnEnable nor Start.
  EXPECT_EQ(Probe::TakeDiary(), "b.Awake a.Start ");

  Destroy(root);
  // Destroy only marks the object; the reference stays usable until the coming Step carries the
  // destruction out.
  EXPECT_TRUE(root);
  Step();
  // b was never enabled, so it is destroyed without an OnDisable.
  EXPECT_EQ(Probe::TakeDiary(), "a.OnDisable a.OnDestroy b.OnDestroy ");
  EXPECT_THROW(root->SetActive(true), NullReferenceError);
}

TEST_F(Lifecycle, AnyCallbackMayDestroyItsOwnObjectOrThrow) {
  const int before = Object::LiveCount();
  // The diary must read the same for each moment. Update is absent from it because the probe
  // raises that moment without noting it.
  for (const std::string moment : {"Start", "Update", "OnDisable", "OnDestroy"}) {
    const Ref<Probe> probe = Add("a");
    const Ref<GameObject> object = probe->gameObject;
    probe->Called.Add([=](std::string now) {
      if (now != moment) return;
      DestroyImmediate(object);
      throw std::runtime_error("boom");
    });
    Step();
    // For "Start" and "Update" the probe is already gone here and this must do no harm; for the
    // other two moments it is what sets the callback off.
    Destroy(probe);
    Step();
    EXPECT_FALSE(object) << moment;
    EXPECT_EQ(Probe::TakeDiary(), "a.Awake a.OnEnable a.Start a.OnDisable a.OnDestroy ") << moment;
    EXPECT_NE(TakeErrors().find("boom"), std::string::npos);
  }
  EXPECT_EQ(Object::LiveCount(), before);
}

TEST_F(Lifecycle, AThrowingCallbackIsLoggedWithItsPathAndTheFrameGoesOn) {
  Add("first")->Called.Add([](std::string now) {
    // The empty reference throws on use, which gives the error text expected below.
    if (now == "Start") Ref<Probe>()->Note("");
  });
  Add("second");
  Step();
  EXPECT_EQ(TakeErrors(), "first [Probe]: use of a missing object through Ref<Probe>\n");
  EXPECT_TRUE(Probe::TakeDiary().ends_with("second.Start "));
}

TEST_F(Lifecycle, ACoroutineOutlivesDisablingAndFollowsGameTime) {
  const Ref<Probe> probe = Add("a");
  probe->SetEnabled(false);
  Probe::TakeDiary();
  probe->StartCoroutine(Count(probe.Get()));
  // A coroutine runs up to its first wait inside StartCoroutine, without needing a frame.
  EXPECT_EQ(Probe::TakeDiary(), "a.one ");
  Step();
  // "two" comes with the next frame and "three" at the end of that same frame, so one Step yields
  // both.
  EXPECT_EQ(Probe::TakeDiary(), "a.two a.three ");
  Time::SetTimeScale(0);
  Wait(5);
  Time::SetTimeScale(1);
  // The half second takes 30 steps of a sixtieth each, so 29 are one too few. The five seconds at
  // time scale 0 count for nothing.
  Step(29);
  EXPECT_EQ(Probe::TakeDiary(), "");
  Step();
  EXPECT_EQ(Probe::TakeDiary(), "a.four ");
}

TEST_F(Lifecycle, DeactivationStopsCoroutinesButNotDelayedCalls) {
  const Ref<Probe> probe = Add("a");
  probe->StartCoroutine(Count(probe.Get()));
  probe->Invoke("Ring", 0.1f);
  probe->Invoke("Note", 0.1f);
  probe->CancelInvoke("Note");
  probe->gameObject->SetActive(false);
  // Activating again does not resume the coroutine, so "two" never appears, while the pending Ring
  // comes due even on an inactive object.
  probe->gameObject->SetActive(true);
  probe->gameObject->SetActive(false);
  Probe::TakeDiary();
  Wait(1);
  EXPECT_EQ(Probe::TakeDiary(), "a.Ring ");
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPlaceEvenUnderAFlatParent) {
  const auto parent = Spawn("transform: {position: [1, 2], rotation: 90, scale: [2, 2, 0]}");
  const auto child = Spawn("transform: {position: [1, 4]}");
  child->transform->SetParent(parent->transform);
  // The child lies (0, 2) from the parent; turned back by 90 degrees that is (2, 0), and halved by
  // the scale it is (1, 0).
  EXPECT_EQ(child->transform->LocalPosition(), Vector3(1, 0, 0));
  // The parent's z scale of 0 cannot be divided out, so the child keeps its own 1 there.
  EXPECT_EQ(child->transform->LocalScale(), Vector3(0.5f, 0.5f, 1));
  parent->transform->SetLocalPosition({0, 0, 0});
  EXPECT_EQ(child->transform->Position(), Vector3(0, 2, 0));
  // A transform cannot be put under its own descendant, as that would close a ring.
  EXPECT_THROW(parent->transform->SetParent(child->transform), std::invalid_argument);
}

TEST_F(Lifecycle, RectanglesFollowTheirParent) {
  const auto panel = Spawn(R"(
rect: {size: [400, 200]}
children:
  - {name: Fill, rect: {inset: [10, 20, 30, 40]}}
  - {name: Corner, rect: {anchor: [0, 1], position: [50, -50]}})");
  const auto fill = panel->transform->Find("Fill").As<RectTransform>();
  const auto corner = panel->transform->Find("Corner").As<RectTransform>();
  panel->GetComponent<RectTransform>()->SetSizeDelta({800, 400});
  // The panel now reaches from (-400, -200) to (400, 200). The inset takes 10 off the left and 20
  // off the bottom here, then 30 off the right and 40 off the top below.
  EXPECT_EQ(fill->WorldCorners()[0], Vector3(-390, -180, 0));
  EXPECT_EQ(fill->WorldCorners()[2], Vector3(370, 160, 0));
  // The anchor is the top left corner, (-400, 200), and the offset (50, -50) is added to it.
  EXPECT_EQ(corner->Position(), Vector3(-350, 150, 0));
  corner->SetLocalPosition({0, 0, 0});
  // Seen from that anchor, the middle of the panel is 400 to the right and 200 down.
  EXPECT_EQ(corner->AnchoredPosition(), (Vector2{400, -200}));
}

}  // namespace
}  // namespace tl
