#pragma once

#include <string_view>

#include "engine/core/coroutine.h"
#include "engine/scene/behaviour.h"

namespace tl {

/// Names one started coroutine.
struct CoroutineHandle {
  int id = 0;
  explicit operator bool() const { return id != 0; }
};

/// The base of scripts: a behaviour that can also run coroutines and delayed calls.
class MonoBehaviour : public Behaviour {
 public:
  /// Runs to its first wait inside this call. It stops when the object is deactivated or the
  /// component destroyed, not when the component is disabled. `name` is for `StopCoroutine`.
  CoroutineHandle StartCoroutine(Coroutine routine, std::string_view name = {});
  void StopCoroutine(CoroutineHandle handle);
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();

  /// Calls one of the component's described methods after `seconds` of game time, even if the
  /// component is disabled or its object inactive by then.
  void Invoke(std::string_view method, float seconds);
  void CancelInvoke(std::string_view method);
};

}  // namespace tl
