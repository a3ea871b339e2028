/*
 * Plays a fixed sequence on a target: activate, pause, scale, pause, fade. Each tween's end
 * triggers the next step, so the length of the scaling shifts what follows. The last step destroys
 * the spawner's own object, which means that a completed sequence does not repeat.
 */
#include "uikit/presenters/tween_spawner.h"

#include "engine/core/describe.h"
#include "framework/tween/transform_tweens.h"
#include "framework/tween/tween_alpha.h"

namespace tl {

REGISTER_TYPE(TweenSpawner, RuvoBehaviour);

namespace {

constexpr float kPause = 1;  // seconds before each tween

}  // namespace

void TweenSpawner::Describe(Type<TweenSpawner>& type) {
  type.Field("target", &TweenSpawner::target)
      .Field("targetScale", &TweenSpawner::targetScale)
      .Field("fadeDuration", &TweenSpawner::fadeDuration)
      .Method("SpawnScaleTween", &TweenSpawner::SpawnScaleTween)
      .Method("SpawnFadeTween", &TweenSpawner::SpawnFadeTween);
}

void TweenSpawner::OnEnable() {
  RuvoBehaviour::OnEnable();
  StartSequence();
}

void TweenSpawner::StartSequence() {
  ActivateTarget();
  Invoke("SpawnScaleTween", kPause);
}

void TweenSpawner::ActivateTarget() {
  if (target) target->SetActive(true);
}

void TweenSpawner::SpawnScaleTween() {
  const auto scale = target->AddComponent<TweenScale>();
  scale->to = targetScale;
  // The handler holds the tween itself, so that it can remove the component once the scaling is
  // done.
  scale->onFinished.Add(this, [this, scale] {
    Destroy(scale);
    // Activates the target again, in case something hid it while it was being scaled.
    ActivateTarget();
    Invoke("SpawnFadeTween", kPause);
  });
  scale->PlayForward();
}

void TweenSpawner::SpawnFadeTween() {
  const auto fade = target->AddComponent<TweenAlpha>();
  fade->from = 1;
  fade->to = 0;
  // Only the fade's length is set here; the scaling keeps the tween's own default.
  fade->duration = fadeDuration;
  fade->onFinished.Add(this, &TweenSpawner::DestroySelf);
  fade->PlayForward();
}

}  // namespace tl
