#pragma once

#include <string_view>

#include "engine/core/coroutine.h"
#include "engine/scene/component.h"

/// Resumes coroutines when their waits are over. A delayed call is a coroutine too.
namespace tl::Scheduler {

enum class Kind { Routine, DelayedCall };

/// Runs the coroutine to its first wait, and gives its id.
int Start(Component& owner, Kind kind, std::string_view name, Coroutine coroutine);

void Stop(int id);
/// An empty name stops all of the kind.
void Stop(const Component& owner, Kind kind, std::string_view name);
void StopRoutinesOfInactiveObjects();

/// Delayed calls first, then routines; each in the order started.
void RunFrame();
void RunEndOfFrame();

}  // namespace tl::Scheduler
