/*
 * Tells a story as a chain of animations, each step started by the completion of the one before. A
 * picture enters, idles until a tap, exits and goes to rest; then the index moves and the next one
 * enters. `onComplete` of the current player carries the chain, and `busy_` shuts out taps while
 * it runs. When the index reaches the number of pictures, the closing window opens.
 */
#include "game/story/story_sequence.h"

#include "engine/core/describe.h"
#include "engine/ui/graphic.h"
#include "framework/app/app_manager.h"
#include "framework/tools/generic_tools.h"
#include "framework/tween/tween_alpha.h"
#include "framework/windows/window_loader.h"
#include "game/story/spine_animation_implementation.h"
#include "game/story/spine_ui.h"

namespace tl {
namespace {

constexpr const char* kClosingWindow = "ending";
constexpr int kExtraGraphicIndex = 5;

template <class Player>
std::vector<Ref<SpinePlayer>> PlayersBelow(const Ref<Component>& sequence) {
  const auto players = GenericTools::BuildList<Player>(sequence);
  // The order of this list is the order of the telling.
  return {players.begin(), players.end()};
}

void Hide(const Ref<Graphic>& graphic) {
  if (!graphic) return;
  // A fade left over from an earlier telling would bring the graphic back, or start at its end.
  if (const auto fade = graphic->GetComponent<TweenAlpha>()) {
    fade->Disable();
    fade->SetFactor(0);
  }
  graphic->color.a = 0;
}

}  // namespace

REGISTER_TYPE(StorySequence, RuvoBehaviour);
REGISTER_TYPE(UIAnimationSequence, StorySequence);
REGISTER_TYPE(AnimationSequence, StorySequence);

void StorySequence::Describe(Type<StorySequence>& type) {
  type.Field("extraGraphic", &StorySequence::extraGraphic)
      .Field("enterAnimation", &StorySequence::enterAnimation)
      .Field("idleAnimation", &StorySequence::idleAnimation)
      .Field("exitAnimation", &StorySequence::exitAnimation)
      .Field("restAnimation", &StorySequence::restAnimation)
      .Method("Next", &StorySequence::Next)
      .Method("Previous", &StorySequence::Previous)
      .Method("Go", &StorySequence::Go)
      .Method("PlayIdle", &StorySequence::PlayIdle)
      .Method("Restart", &StorySequence::Restart);
}

void StorySequence::Next() {
  if (!busy_) Go(true);
}

void StorySequence::Previous() {
  if (!busy_ && index_ > 0) Go(false);
}

void StorySequence::Go(bool forward) {
  // `busy_` is not checked here. A call during the entrance replaces the pending `PlayIdle`, so
  // the sequence stays busy until the next picture has come in.
  busy_ = true;
  PlayExit(forward);
}

void StorySequence::PlayIdle() {
  // The one place that lets taps through again.
  busy_ = false;
  LoopIdle();
}

// An idle loop completes again and again, so it gets no callback.
void StorySequence::LoopIdle() { PlayOnCurrent(idleAnimation, true, nullptr); }

void StorySequence::Restart() {
  // The first enable comes before `Start` and does nothing here; `Start` then makes the call
  // itself.
  if (!started) return;
  index_ = 0;
  for (const Ref<SpinePlayer>& child : children) {
    if (!child) continue;
    // Cleared before the rest animation plays. Otherwise its end could run a callback of the
    // interrupted telling and move the index.
    child->onComplete = nullptr;
    child->Play(restAnimation, false);
    for (const auto& graphic : child->gameObject->GetComponentsInChildren<Graphic>()) Hide(graphic);
  }
  Hide(extraGraphic);
  Step();
}

void StorySequence::Awake() {
  RuvoBehaviour::Awake();
  children = FindPlayers();
}

void StorySequence::OnEnable() {
  RuvoBehaviour::OnEnable();
  Restart();
}

void StorySequence::Start() {
  RuvoBehaviour::Start();
  Restart();
}

void StorySequence::Finish() {
  // Stays set: no picture enters after this, so taps remain ignored until a restart.
  busy_ = true;
  WindowLoader::Open(kClosingWindow, [] { AppManager::Instance()->ReturnToMainPage(); });
}

// With no pictures at all, 0 >= 0 holds and the story finishes at once.
void StorySequence::Step() { index_ >= Count() ? Finish() : PlayEnter(); }

void StorySequence::PlayEnter() {
  busy_ = true;
  PlayOnCurrent(enterAnimation, false, {this, &StorySequence::PlayIdle});
  FadeCurrent(enterAnimation);
}

void StorySequence::PlayExit(bool forward) {
  const auto moveOn = [this, forward] {
    // Must come before the index changes, because it acts on the picture that is leaving.
    AfterExit();
    // With three pictures, going forward from index 2 gives 3, which makes `Step` finish. Going
    // back from 0 stays at 0 and brings the first picture in again.
    index_ = std::max(0, index_ + (forward ? 1 : -1));
    Step();
  };
  PlayOnCurrent(exitAnimation, false, {this, moveOn});
  FadeCurrent(exitAnimation);
}

// The end of the rest animation must not free the taps: by then the next picture is coming in.
void StorySequence::AfterExit() { PlayOnCurrent(restAnimation, false, nullptr); }

SpinePlayer& StorySequence::Current() const {
  // Needs an index below `Count()`. After the last exit the two are equal, and `at` would throw.
  return *children.at(static_cast<std::size_t>(index_));
}

void StorySequence::PlayOnCurrent(const std::string& name, bool loop, UnityAction callback) {
  // Set before `Play`, so that a completion of the new animation cannot reach the previous
  // callback.
  Current().onComplete = std::move(callback);
  Current().Play(name, loop);
}

void StorySequence::FadeCurrent(const std::string& name) {
  // `extraGraphic` is faded by its own field, as it need not lie below the sixth picture.
  if (index_ == kExtraGraphicIndex) FadeGraphic(extraGraphic, name);
  for (const auto& graphic : Current().gameObject->GetComponentsInChildren<Graphic>()) {
    FadeGraphic(graphic, name);
  }
}

void StorySequence::FadeGraphic(const Ref<Graphic>& graphic, const std::string& name) {
  if (!graphic) return;
  Ref<TweenAlpha> fade = graphic->GetComponent<TweenAlpha>();
  // A fade that the scene already provides keeps its own range; only a new one gets 0 to 1.
  if (!fade) {
    fade = graphic->gameObject->AddComponent<TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
  }
  if (name == enterAnimation) {
    fade->PlayForward();
  } else if (name == exitAnimation) {
    fade->PlayReverse();
  }
}

std::vector<Ref<SpinePlayer>> UIAnimationSequence::FindPlayers() const {
  return PlayersBelow<SpineUI>(transform);
}

void AnimationSequence::Next() {
  if (IsBusy()) return;
  // With three pictures, a tap at index 2 finishes without an exit animation, which leaves the
  // last picture standing.
  Index() >= Count() - 1 ? Finish() : Go(true);
}

std::vector<Ref<SpinePlayer>> AnimationSequence::FindPlayers() const {
  return PlayersBelow<SpineAnimationImplementation>(transform);
}

}  // namespace tl
