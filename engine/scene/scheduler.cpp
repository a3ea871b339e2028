/*
 * Keeps every running coroutine in one list, with its owner and the time it is next due. `Start`
 * runs a coroutine at once to its first wait; `RunFrame` resumes those whose wait is over, and
 * `RunEndOfFrame` those that wait for the end of the frame. Stopping only marks a task, and
 * `RunEndOfFrame` erases the marked and ownerless ones after its walk.
 */
#include "engine/scene/scheduler.h"

#include <list>

#include "engine/core/debug.h"
#include "engine/core/static.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"

namespace tl::Scheduler {
namespace {

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double kTimeSlack = 1e-6;

struct Task {
  int id;
  Ref<Component> owner;
  Kind kind;
  std::string name;
  Coroutine coroutine;
  bool stopped = false;  // it may be the one running, so it is only freed at the end of the frame
  int waitFrame = 0;
  double wakeTime = 0;

  bool IsLive() const { return !stopped && owner; }
};

Static<std::list<Task>> tasks;
Static<int> lastId;

void Resume(Task& task) {
  Guarded(*task.owner, [&] { task.coroutine.Resume(); });
  if (task.coroutine.IsFinished()) task.stopped = true;
  task.waitFrame = Time::FrameCount();
  // A wait of 0.5 s begun at 2.0 is due from 2.499999 on.
  task.wakeTime = Time::PreciseGameTime() + task.coroutine.CurrentWait().seconds - kTimeSlack;
}

bool IsDue(const Task& task) {
  const Coroutine::Wait& wait = task.coroutine.CurrentWait();
  // The frame must have advanced since the last resume, so a task started or resumed during
  // `RunFrame` is not run again by the same walk, even with a wait of 0 seconds.
  return !wait.endOfFrame && task.waitFrame < Time::FrameCount() &&
         task.wakeTime <= Time::PreciseGameTime() && (!wait.isDone || wait.isDone());
}

}  // namespace

int Start(Component& owner, Kind kind, std::string_view name, Coroutine coroutine) {
  // Listed before its first run, which may itself start or stop tasks. A list keeps the reference
  // below valid when others are added.
  tasks->push_back({++*lastId, &owner, kind, std::string(name), std::move(coroutine)});
  Task& task = tasks->back();
  Resume(task);
  return task.id;
}

void Stop(int id) {
  for (Task& task : *tasks) task.stopped |= task.id == id;
}

void Stop(const Component& owner, Kind kind, std::string_view name) {
  for (Task& task : *tasks) {
    if (task.owner.Get() != &owner || task.kind != kind) continue;
    task.stopped |= name.empty() || task.name == name;
  }
}

void StopRoutinesOfInactiveObjects() {
  for (Task& task : *tasks) {
    // Delayed calls are passed over and go on while their object is inactive.
    if (!task.IsLive() || task.kind != Kind::Routine) continue;
    task.stopped = !task.owner->gameObject->ActiveInHierarchy();
  }
}

void RunFrame() {
  for (const Kind kind : {Kind::DelayedCall, Kind::Routine}) {
    for (Task& task : *tasks) {
      if (task.kind == kind && task.IsLive() && IsDue(task)) Resume(task);
    }
  }
}

void RunEndOfFrame() {
  // A task started during this walk may already be waiting for the end of the frame. This limit
  // leaves it for the next one; otherwise tasks that start one another could keep the walk going
  // forever.
  const int newest = *lastId;
  for (Task& task : *tasks) {
    if (task.id <= newest && task.IsLive() && task.coroutine.CurrentWait().endOfFrame) Resume(task);
  }
  tasks->remove_if([](const Task& task) { return !task.IsLive(); });
}

}  // namespace tl::Scheduler
