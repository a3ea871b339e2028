#pragma once

#include <optional>
#include <vector>

#include "engine/core/argument.h"
#include "engine/core/event.h"

namespace tl {

struct MethodInfo;

/// A call that a scene file wires to an event: `{target: ../Door, call: Door.Open, with: 2}`.
struct PersistentCall {
  Ref<Object> target;  // unused by a static method
  const MethodInfo* method = nullptr;
  std::optional<Argument> fixedArgument;

  /// Nothing when the target is gone. `raised` is passed on unless the file fixed the argument.
  void Invoke(const Argument& raised) const;
};

/// An event that scene files can wire as well as code. It carries one value at most. The calls
/// from the file run first, and `Remove` and `Clear` leave them alone.
template <class... Args>
class UnityEventOf : public Event<Args...> {
 public:
  std::vector<PersistentCall> persistentCalls;

  void Raise(Args... args) const {
    // Both lists are copied first: a call may replace this very event.
    const Event<Args...> listeners = *this;
    for (const PersistentCall& call : std::vector(persistentCalls)) call.Invoke(Argument(args...));
    listeners.Raise(args...);
  }
};

using UnityEvent = UnityEventOf<>;

}  // namespace tl
