/*
 * Hands coroutines and delayed calls to the `Scheduler`, with the behaviour as their owner. A
 * delayed call is itself a small coroutine, kept apart by its kind, so stopping coroutines leaves
 * pending invokes alone and `CancelInvoke` leaves coroutines alone.
 */
#include "engine/scene/mono_behaviour.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/scene/scheduler.h"

namespace tl {

REGISTER_TYPE(MonoBehaviour, Behaviour);

namespace {

Coroutine CallLater(MonoBehaviour* target, const MethodInfo* method, float seconds) {
  co_yield WaitForSeconds{seconds};
  method->Call(target);
}

}  // namespace

CoroutineHandle MonoBehaviour::StartCoroutine(Coroutine routine, std::string_view name) {
  if (!gameObject->ActiveInHierarchy()) {
    Debug::LogError("{}: a coroutine cannot start on an inactive object", Path());
    // The empty handle has id 0 and tests false, which tells the caller that nothing started.
    return {};
  }
  return {Scheduler::Start(*this, Scheduler::Kind::Routine, name, std::move(routine))};
}

void MonoBehaviour::StopCoroutine(CoroutineHandle handle) { Scheduler::Stop(handle.id); }

void MonoBehaviour::StopCoroutine(std::string_view name) {
  Scheduler::Stop(*this, Scheduler::Kind::Routine, name);
}

void MonoBehaviour::StopAllCoroutines() { Scheduler::Stop(*this, Scheduler::Kind::Routine, {}); }

void MonoBehaviour::Invoke(std::string_view method, float seconds) {
  // Looked up now, so that an unknown name is reported at the call and not after the delay.
  const MethodInfo* found = GetType().FindMethod(method);
  if (!found) return Debug::LogError("{}: no described method '{}' to invoke", Path(), method);
  // Unlike `StartCoroutine`, this does not ask whether the object is active.
  Scheduler::Start(*this, Scheduler::Kind::DelayedCall, method, CallLater(this, found, seconds));
}

void MonoBehaviour::CancelInvoke(std::string_view method) {
  Scheduler::Stop(*this, Scheduler::Kind::DelayedCall, method);
}

}  // namespace tl
