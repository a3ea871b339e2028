#include "engine/run.h"

#include "engine/assets/resources.h"
#include "engine/audio/mixer.h"
#include "engine/core/time.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/scene/behaviour_loop.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"
#include "engine/services/services.h"
#include "engine/ui/canvas.h"

namespace tl {

Run::Run() { StaticBase::ResetAll(); }

Run::~Run() {
  World::Get().DestroyEverything();
  Services::EndRun();

  StaticBase::ResetAll();
}

void Run::Begin() { Time::Start(); }

void Run::Step() {
  Time::Advance();
  Services::BeginFrame();

  // Input and pointer events.
  Canvas::FitAll();
  Input::BeginFrame();
  EventSystem::Update();

  // Scripts. What they create during the frame is started before it is drawn.
  BehaviourLoop::RunPendingStarts();
  BehaviourLoop::Update();
  Scheduler::RunFrame();
  BehaviourLoop::RunPendingStarts();

  // Skeletons and layout.
  BehaviourLoop::LateUpdate();
  Canvas::ForceUpdateCanvases();

  // The draw list.
  Graphics::DrawFrame();

  // The end of the frame.
  Scheduler::RunEndOfFrame();
  World::Get().EndFrame();
  SceneManager::EndFrame();
  Mixer::EndFrame();
  Resources::EndFrame();
}

namespace {

void LetGo() {
  Input::LoseFocus();
  EventSystem::ReleasePointers();
}

}  // namespace

void Run::LoseFocus() {
  LetGo();
  Services::Flush();
}

void Run::SetPaused(bool paused) {
  if (paused) LetGo();
  Mixer::SetPaused(paused);
  BehaviourLoop::NotifyPause(paused);
  if (paused) Services::Flush();
}

}  // namespace tl
