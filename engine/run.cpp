#include "engine/run.h"

#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "engine/scene/behaviour_loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace tl {

Run::Run() { StaticBase::ResetAll(); }

Run::~Run() {
  World::Get().DestroyEverything();

  StaticBase::ResetAll();
}

void Run::Begin() { Time::Start(); }

void Run::Step() {
  Time::Advance();

  // Input and pointer events.

  // Scripts. What they create during the frame is started before it is drawn.
  SceneManager::BeginFrame();
  BehaviourLoop::Update();
  Scheduler::RunFrame();
  BehaviourLoop::RunPendingStarts();

  // Skeletons and layout.
  BehaviourLoop::LateUpdate();

  // The draw list.

  // The end of the frame.
  Scheduler::RunEndOfFrame();
  World::Get().EndFrame();
  Resources::EndFrame();
}

void Run::SetPaused(bool paused) { BehaviourLoop::NotifyPause(paused); }

}  // namespace tl
