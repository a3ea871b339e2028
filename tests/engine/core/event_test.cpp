/*
 * Checks how an Event calls, removes and drops its listeners, also when they change or destroy it
 * in the middle of a raise, and that Relaunch renews a Static. In the first two tests listeners
 * append to a string, so its text shows who was called and in which order.
 */
#include "engine/core/event.h"

#include "engine/core/static.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

struct Ear : Component {
  std::string heard;
  void Hear(int number) { heard += std::to_string(number); }
  void Ignore(int) {}
};

using EventTest = EngineTest;

TEST_F(EventTest, AListenerIsRemovedByNamingItAgain) {
  const auto object = GameObject::Create("ears");
  const Ref<Ear> left = object->AddComponent<Ear>(), right = object->AddComponent<Ear>();
  Event<int> event;
  event.Add(left, &Ear::Hear);
  event.Add(right, &Ear::Hear);
  event.Raise(1);
  event.Remove(left, &Ear::Hear);
  // Only Hear was added for right, so this matches nothing and right still hears the 2.
  event.Remove(right, &Ear::Ignore);
  event.Raise(2);
  EXPECT_EQ(left->heard, "1");
  EXPECT_EQ(right->heard, "12");
}

TEST_F(EventTest, ChangesDuringARaiseCountFromTheNext) {
  auto event = std::make_unique<Event<>>();
  std::string calls;
  const UnityAction second = [&] { calls += "b"; };
  event->Add([&] {
    calls += "a";
    // Both changes wait: the first raise still calls second and gives "ab", the next one gives
    // "ac".
    event->Remove(second);
    event->Add([&] {
      calls += "c";
      // Destroys the event while its second Raise is still running.
      event.reset();
    });
  });
  event->Add(second);
  event->Raise();
  event->Raise();
  EXPECT_EQ(calls, "abac");
}

TEST_F(EventTest, AListenerWhoseOwnerIsGoneIsSkippedAndDropped) {
  const int before = ListenerBase::LiveCount();
  Event<> event;
  for (int i = 0; i < 10; ++i) {
    const auto owner = GameObject::Create("owner");
    event.Add(owner, [] { FAIL(); });
    DestroyImmediate(owner);
    event.Raise();
  }
  EXPECT_EQ(event.ListenerCount(), 0);
  // Ten listeners were added, yet at most one of them may still be in memory.
  EXPECT_LE(ListenerBase::LiveCount(), before + 1);
}

TEST_F(EventTest, AStaticLivesForOneRun) {
  static Static<int> counter{100};
  ++*counter;
  EXPECT_EQ(*counter, 101);
  Relaunch();
  EXPECT_EQ(*counter, 100);
}

}  // namespace
}  // namespace tl
