/*
 * Moves behaviours from asleep through waking and awake to ending, and sends a callback when the
 * state has changed. `Reconcile` compares whether a behaviour should run with `running_`, what it
 * was last told, and puts those that begin to run in one shared list. The frame calls walk that
 * list, and `RunPendingStarts` has to reach a behaviour before `Update`, `LateUpdate` and the
 * others will call it.
 */
#include "engine/scene/behaviour_loop.h"

#include "engine/core/debug.h"
#include "engine/core/static.h"

namespace tl {
namespace {

// Callbacks append to the list while it is walked, so every walk is by index.
Static<std::vector<Ref<Behaviour>>> listed;

}  // namespace

void BehaviourLoop::Reconcile(Behaviour& behaviour) {
  using Stage = Behaviour::Stage;
  if (!behaviour.IsAlive()) return;
  if (behaviour.stage_ == Stage::Asleep && behaviour.gameObject->ActiveInHierarchy()) {
    // While the stage is Waking, a nested `Reconcile` from inside `HandleAwake` sends neither a
    // second awake nor an early `OnEnable`.
    behaviour.stage_ = Stage::Waking;
    Guarded(behaviour, [&] { behaviour.HandleAwake(); });
    // If `HandleAwake` led to `Disable`, the stage is Ending by now and must stay so.
    if (behaviour.stage_ == Stage::Waking) behaviour.stage_ = Stage::Awake;
  }

  const bool shouldRun = behaviour.stage_ == Stage::Awake && behaviour.IsActiveAndEnabled();
  if (shouldRun == behaviour.running_) return;
  // Stored before the callback, so that a `Reconcile` made inside it sees no change and does not
  // send it twice.
  behaviour.running_ = shouldRun;
  // `listed_` stays true after a disable until the next `Update`, so switching off and on within a
  // frame adds no second entry.
  if (shouldRun && !std::exchange(behaviour.listed_, true)) listed->push_back(&behaviour);
  Guarded(behaviour, [&] { shouldRun ? behaviour.OnEnable() : behaviour.OnDisable(); });
}

void BehaviourLoop::Disable(Behaviour& behaviour) {
  if (behaviour.stage_ == Behaviour::Stage::Asleep) return;
  // Ending can never satisfy `shouldRun`, so this `Reconcile` can send `OnDisable` at most.
  behaviour.stage_ = Behaviour::Stage::Ending;
  Reconcile(behaviour);
}

void BehaviourLoop::Destroy(Behaviour& behaviour) {
  Disable(behaviour);
  // A behaviour that never woke is still Asleep here and gets no `OnDestroy`.
  if (behaviour.stage_ != Behaviour::Stage::Ending) return;
  Guarded(behaviour, [&] { behaviour.OnDestroy(); });
}

void BehaviourLoop::RunPendingStarts() {
  for (std::size_t i = 0; i < listed->size(); ++i) {
    Behaviour* behaviour = (*listed)[i].Get();
    // The mark is tested last, so a behaviour disabled before its start keeps it for when it runs
    // again.
    if (!behaviour || !behaviour->running_ || std::exchange(behaviour->startSent_, true)) continue;
    Guarded(*behaviour, [&] { behaviour->HandleStart(); });
  }
}

template <class Callback>
void BehaviourLoop::ForEachStarted(Callback callback) {
  // The count is taken once: behaviours listed by these callbacks wait for the next walk.
  for (std::size_t i = 0, count = listed->size(); i < count; ++i) {
    Behaviour* behaviour = (*listed)[i].Get();
    if (!behaviour || !behaviour->running_ || !behaviour->startSent_) continue;
    Guarded(*behaviour, [&] { callback(*behaviour); });
  }
}

void BehaviourLoop::Update() {
  // The assignment is meant: it drops dead and stopped entries and clears `listed_`, so that a
  // stopped behaviour can be appended again.
  std::erase_if(*listed, [](const Ref<Behaviour>& behaviour) {
    return !behaviour || !(behaviour->listed_ = behaviour->running_);
  });
  ForEachStarted([](Behaviour& behaviour) { behaviour.Update(); });
}

void BehaviourLoop::LateUpdate() {
  ForEachStarted([](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void BehaviourLoop::DrawGui() {
  ForEachStarted([](Behaviour& behaviour) { behaviour.OnGUI(); });
}

void BehaviourLoop::NotifyPause(bool paused) {
  ForEachStarted([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

}  // namespace tl
