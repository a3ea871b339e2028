/*
 * Plays small skeletal animations and checks the resulting pose, the order of the events, fading
 * and the errors for broken files. The fixture reads one skeleton from YAML and gives it an
 * animation state whose listeners append to a single text. Tests set an animation on track 0,
 * advance the time, and then read either the pose or that text. Events are delivered during
 * Update, so nothing is heard before it.
 */
#include "engine/skeleton/animation_state.h"

#include "engine/core/errors.h"
#include "engine/skeleton/skeleton_reader.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

// Positions are given in the skeleton's space, so the hand at 30 is 20 away from the arm at 10. An
// easing word shapes the stretch that leads up to its key. The mix is 0 for lift, which takes over
// at once, and 1 second for breathe.
constexpr const char* kArm = R"(
bones:
  arm: {at: [10, 0]}
  hand: {parent: arm, at: [30, 0]}
slots:
  hand: {bone: hand, sprite: ~, others: {fist: {sprite: ~}}}
animations:
  lift:
    mix: 0
    bones:
      arm: {turn: {0: 0, 1: 90 linear}}
      hand: {move: {0: 0 0, 1: 10 0 in}}
    slots:
      hand: {color: {0: "#FFFFFF", 1: "#FF000000 linear"}, show: {0: hand, 0.5: fist, 1: ~}}
    events: {0: first, 0.5: half, 1: last}
  breathe: {mix: 1, bones: {arm: {scale: {wave: 0.5, period: 4}}}}
  still: {}
)";

class AnimationStateTest : public EngineTest {
 protected:
  AnimationStateTest() {
    // Builds a listener that writes its own label and the animation's name, such as "start:lift ".
    const auto note = [this](std::string what) {
      return [this, what](TrackEntry& entry) { heard += what + ':' + entry.animation.name + ' '; };
    };
    state.Start.Add(note("start"));
    state.Interrupt.Add(note("interrupt"));
    state.End.Add(note("end"));
    state.Dispose.Add(note("dispose"));
    state.Complete.Add(note("complete"));
    state.Event.Add([this](TrackEntry&, const SkeletonEvent& event) { heard += event.name + ' '; });
  }

  // Empties the text as it returns it, so that each check sees the events of one update only.
  std::string HeardAfter(float seconds) {
    state.Update(seconds);
    return std::exchange(heard, "");
  }

  // The state is built on the skeleton, and members are initialised in the order of declaration,
  // so the skeleton has to come first.
  Skeleton skeleton{MakeAsset<SkeletonDataAsset>(ReadSkeleton(ParseYaml(kArm, "arm.yaml")))};
  AnimationState state{skeleton};
  std::string heard;
};

TEST_F(AnimationStateTest, KeysPoseBonesAboutTheirPivotsAndColourSlots) {
  state.SetAnimation(0, "lift", false);
  state.Update(0.5f);
  const Pose& pose = skeleton.GetPose();
  // Halfway to 90 degrees on a linear key.
  EXPECT_FLOAT_EQ(pose.bones[0].turn, 45);
  // The "in" easing squares the progress: 0.5 becomes 0.25, and 0.25 of 10 is 2.5.
  EXPECT_FLOAT_EQ(pose.bones[1].move.x, 2.5f);
  EXPECT_EQ(pose.slots[0].color, (Color{1, 0.5f, 0.5f, 0.5f}));
  // The show key at 0.5 has been reached, so the slot has switched to fist, the first of its
  // others.
  EXPECT_EQ(pose.slots[0].attachment, 1);

  state.Update(5);
  // After the end the last pose holds. The hand is 20 from the arm plus 10 of its own move, and
  // the quarter turn points those 30 straight up from (10, 0).
  EXPECT_LT(Distance(skeleton.BoneToSkeleton("hand").Translation().XY(), Vector2{10, 30}), 1e-3f);
  EXPECT_EQ(pose.slots[0].attachment, SlotPose::kHidden);
}

TEST_F(AnimationStateTest, OnePlayCompletesOnceAndALoopOnEveryTurn) {
  state.SetAnimation(0, "lift", false);
  EXPECT_EQ(HeardAfter(0.5f), "start:lift first half ");
  // The time goes from 0.5 to 1.25, past the end at 1. Later updates stay silent although the
  // entry is still there.
  EXPECT_EQ(HeardAfter(0.75f), "last complete:lift ");
  EXPECT_EQ(HeardAfter(9), "");

  state.SetAnimation(0, "lift", true);
  // An update of zero seconds delivers the change of entries, but "first" waits until time really
  // moves.
  EXPECT_EQ(HeardAfter(0), "interrupt:lift end:lift dispose:lift start:lift ");
  EXPECT_EQ(HeardAfter(1), "first half last complete:lift first ");
  // From 1 to 2.75 the play passes 1.5, 2 and 2.5. At 2 the old turn completes before "first"
  // opens the new one.
  EXPECT_EQ(HeardAfter(1.75f), "half last complete:lift first half ");
  // Whole turns are taken off the time, which leaves 0.75 of 2.75.
  EXPECT_FLOAT_EQ(state.Current()->trackTime, 0.75f);

  state.SetAnimation(0, "still", true);
  HeardAfter(0);
  // This animation has no length, so it completes a single time instead of on every update.
  EXPECT_EQ(HeardAfter(1), "complete:still ");
  EXPECT_EQ(HeardAfter(1), "");
}

TEST_F(AnimationStateTest, ReversePlayEndsOnTheFirstPose) {
  const auto entry = state.SetAnimation(0, "lift", false);
  entry->trackTime = entry->AnimationEnd();
  entry->timeScale = -1;
  // Going backwards, the play is over when the time falls to 0; the entry is then ended and
  // disposed of, and the track is empty.
  entry->trackEnd = 0;
  EXPECT_EQ(HeardAfter(0.75f), "start:lift last half ");
  // Three quarters of a second back from 1 leaves 0.25, a quarter of 90 degrees.
  EXPECT_FLOAT_EQ(skeleton.GetPose().bones[0].turn, 22.5f);
  EXPECT_EQ(HeardAfter(1), "first complete:lift end:lift dispose:lift ");
  EXPECT_EQ(skeleton.GetPose().bones[0].turn, 0);
  EXPECT_EQ(state.Current(), nullptr);
}

TEST_F(AnimationStateTest, ANewAnimationFadesInFromThePoseThatItFinds) {
  state.SetAnimation(0, "lift", false);
  state.Update(1);
  state.SetAnimation(0, "breathe", true);
  state.Update(0.5f);
  // Breathe does not turn the arm, so lift's 90 degrees fade to 0 over the mix of one second and
  // stand at 45 halfway.
  EXPECT_FLOAT_EQ(skeleton.GetPose().bones[0].turn, 45);
  state.Update(0.5f);
  EXPECT_EQ(skeleton.GetPose().bones[0].turn, 0);
  // One second is a quarter of the wave's period of 4, its peak: 1 plus 0.5.
  EXPECT_EQ(skeleton.GetPose().bones[0].scale, (Vector2{1.5f, 1.5f}));
}

TEST_F(AnimationStateTest, ListenersMayPlayAndFailWithoutUpsettingTheOrder) {
  state.Complete.Add([this](TrackEntry&) {
    // Both calls are made while an event is being delivered. The events they cause wait their
    // turn, and the unknown second name is logged without undoing the first call.
    state.SetAnimation(0, "breathe", true);
    state.SetAnimation(0, "dance", true);
  });
  state.SetAnimation(0, "still", false);
  EXPECT_EQ(HeardAfter(1),
            "start:still complete:still interrupt:still end:still dispose:still start:breathe ");
  EXPECT_NE(TakeErrors().find("no animation 'dance'"), std::string::npos);
  EXPECT_EQ(state.Current()->animation.name, "breathe");
}

TEST_F(AnimationStateTest, ABrokenFileIsAnErrorWithItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {"slots: {s: {bone: tail, sprite: ~}}", "unknown bone 'tail'"},
      {"slots: {nothing: {}}", "cannot load 'art/nothing'"},
      {"skins: {Winter: {hat: {}}}", "unknown slot 'hat'"},
      {"animations: {a: {bones: {b: {alpha: {0: 1}}}}}", "alpha"},
      {"animations: {a: {bones: {b: {move: {0: 1}}}}}", "'move' takes 2 numbers,"},
      {"animations: {a: {bones: {b: {turn: {0: 1 2}}}}}", "'turn' takes 1 number,"},
      {"animations: {a: {bones: {b: {turn: {0: 1 fast}}}}}", "1 fast"},
      {"animations: {a: {bones: {b: {turn: {0: nan}}}}}", "expected a number"},
      {"animations: {a: {bones: {b: {turn: {1: 0, 0.5: 0}}}}}", "must rise"},
      {"animations: {a: {bones: {b: {turn: {}}}}}", "needs a key"},
      {"animations: {a: {bones: {b: {turn: {wave: 1}}}}}", "needs a period"},
      {"animations: {a: {duration: -1}}", "negative"}};
  for (const auto& [line, message] : cases) {
    try {
      ReadSkeleton(ParseYaml(std::string("bones: {b: {}}\n") + line, "bad.yaml"));
      // Reached only when the reader accepted the broken text. The exception is caught by hand
      // because its message has to be examined too.
      ADD_FAILURE() << line;
    } catch (const DataError& error) {
      const std::string text = error.what();
      EXPECT_TRUE(text.starts_with("bad.yaml:2") && text.find(message) != text.npos) << text;
    }
  }
}

}  // namespace
}  // namespace tl
