/*
 * Runs a wired call; a static method goes ahead even without a target.
 */
#include "engine/core/unity_event.h"

#include "engine/core/type_info.h"

namespace tl {

void PersistentCall::Invoke(const Argument& raised) const {
  if (method->isStatic || target) method->Call(target.Get(), fixedArgument.value_or(raised));
}

}  // namespace tl
