/*
 * Drives a small skeleton door through the components that play its animations, in the world and
 * on a canvas, and checks which events they raise and in what order. SetUp writes the skeleton and
 * a world prefab as resources; the tests spawn objects from them, play states, let time pass, then
 * look at the lamp, a counter or the current track. The waits lean on the door's timings: shut has
 * no keys, and open turns for 0.5 seconds.
 */
#include "engine/core/type_info.h"
#include "game/story/spine_control.h"
#include "game/story/spine_ui_control.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

class WrappersTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The leaf turns at a constant 180 degrees a second, so its angle tells how far open has
    // played.
    WriteResource("skeletons/door.yaml", R"(
bones: {leaf: {}}
animations:
  shut: {}
  open: {mix: 0, bones: {leaf: {turn: {0: 0, 0.5: 90 linear}}}}
  shuffle: {events: {0.1: BringForward, 0.2: knock, 0.3: SendBackward}}
)");
    // The lamp begins inactive, so finding it active proves that the start event of open was
    // raised.
    WriteResource("world_door.yaml", R"(
components:
  SkeletonAnimation: {skeletonDataAsset: skeletons/door}
  SpineAnimationImplementation:
    states:
      - {name: shut}
      - name: open
        startEvent: [{target: Lamp, call: GameObject.SetActive, with: true}]
        completeEvent: [{target: Lamp, call: GameObject.SetActive, with: false}]
children: [{name: Lamp, active: false}]
)");
  }

  static const TrackEntry& Playing(const Ref<SpineWrapper>& wrapper) {
    static const Animation kNothing;
    static const TrackEntry kNone(kNothing, false);
    const TrackEntry* entry = wrapper->GetRenderer().GetAnimationState().Current();
    return entry ? *entry : kNone;
  }
};

TEST_F(WrappersTest, APlayerRaisesOnlyTheEventsThatTheSceneWired) {
  const auto player = Spawn("base: world_door")->GetComponent<SpineAnimationImplementation>();
  const auto lamp = player->transform->Find("Lamp")->gameObject;
  int completions = 0;
  player->onComplete = [&] { ++completions; };
  player->states[0].completeEvent.Add([] { ADD_FAILURE() << "not wired in the scene"; });
  // A backward speed that PlayIndex must not keep, or open would not reach its end in the wait
  // below.
  player->GetRenderer().timeScale = -1;
  Step();

  player->PlayIndex(1);
  EXPECT_TRUE(lamp->ActiveSelf());
  Wait(0.6);
  EXPECT_FALSE(lamp->ActiveSelf());

  // Of these, just 0 is an index of the two states, so one completion joins that of open.
  for (const int index : {0, 2, -1}) player->PlayIndex(index);
  Step(2);
  EXPECT_EQ(completions, 2);

  player->PlayReverse("open");
  Wait(0.25);
  // Halfway through, 90 degrees has fallen to 45; the tolerance of 4 allows about 0.02 seconds
  // either way.
  EXPECT_NEAR(player->GetRenderer().GetSkeleton()->GetPose().bones[0].turn, 45, 4);
  Wait(0.3);
  EXPECT_EQ(completions, 3);
}

TEST_F(WrappersTest, StatesAreBuiltFromTheSkeletonAndItsEventsReorderSiblings) {
  const auto player = Spawn("children: [{name: Door, base: world_door}, {name: Wall}]")
                          ->GetComponentInChildren<SpineAnimationImplementation>();
  Step();
  player->PlayByName("open");
  EXPECT_EQ(Playing(player).animation.name, "");

  ASSERT_TRUE(CallByName(*player, "BuildStates"));
  // Building the states anew keeps the calls that the scene wired to open, and adds shuffle, which
  // the scene did not list.
  EXPECT_EQ(player->states.at(1).startEvent.persistentCalls.size(), 1u);
  player->PlayByName("shuffle");
  // Door starts at index 0, before Wall. At 0.25 seconds it has been brought forward, and knock
  // has moved nothing; by 0.35 it has been sent back.
  Wait(0.25);
  EXPECT_EQ(player->transform->SiblingIndex(), 1);
  Wait(0.1);
  EXPECT_EQ(player->transform->SiblingIndex(), 0);
}

TEST_F(WrappersTest, TheWorldsControllerRestartsItsStateAndIgnoresUnknownOnes) {
  const auto control = Spawn(R"(
base: world_door
components: {SpineControl: {children: [.], stateNames: [closed, ajar]}})")
                           ->GetComponent<SpineControl>();
  int completions = 0;
  control->defaultComplete.Add([&] { ++completions; });
  Step();
  // The first state has played and ended by itself within the first frame.
  EXPECT_EQ(completions, 1);

  control->SetState("ajar");
  Step(5);
  // Asked again in mid-turn, open starts over, which the track time of 0 shows. The names go by
  // position: ajar is the second, as open is among the states.
  control->SetState("ajar");
  control->SetState("burnt");
  EXPECT_EQ(Playing(control).animation.name, "open");
  EXPECT_EQ(Playing(control).trackTime, 0);

  control->SetEnabled(false);
  control->SetEnabled(true);
  EXPECT_EQ(Playing(control).animation.name, "shut");
}

TEST_F(WrappersTest, TheCanvasControllerKeepsItsStateUnlessAskedWithALoop) {
  const auto control = Spawn(R"(
rect: {}
components:
  SkeletonGraphic: {skeletonDataAsset: skeletons/door}
  SpineUI: {states: [{name: shut}, {name: open}]}
  SpineUIControl: {children: [.]})")
                           ->GetComponent<SpineUIControl>();
  Step();
  std::string heard;
  control->startCallback.Add([&](TrackEntry&) { heard += "start "; });
  control->completeCallback.Add([&](TrackEntry&) { heard += "callback "; });
  control->defaultComplete.Add([&] { heard += "event "; });
  control->onComplete = [&] { heard += "last"; };

  control->SetState("open");
  Wait(0.6);
  // Had this replayed open, a second "start" would be heard.
  control->SetState("open");
  control->SetState("burnt", true);
  EXPECT_NE(TakeErrors().find("no state 'burnt'"), std::string::npos);
  EXPECT_EQ(heard, "start callback event last");
  EXPECT_TRUE(control->IsState("open"));

  control->SetState("open", true);
  EXPECT_TRUE(Playing(control).loop);

  control->gameObject->SetActive(false);
  control->gameObject->SetActive(true);
  EXPECT_EQ(Playing(control).animation.name, "shut");
}

}  // namespace
}  // namespace tl
