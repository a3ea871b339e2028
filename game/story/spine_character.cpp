/*
 * Moves the menu's character between idling, being away and returning. `ReturnToRest` sends it
 * away; `StartAction` brings it back after a short delay and lets it idle once the return has
 * completed. Each of them first drops the pending callback and the delayed call, so that a plan
 * cut short does not fire into the next one.
 */
#include "game/story/spine_character.h"

#include "engine/core/application.h"
#include "engine/core/describe.h"
#include "engine/scene/prefab.h"
#include "framework/app/app_manager.h"
#include "framework/tools/object_tools.h"

namespace tl {
namespace {

constexpr const char* kIdleState = "idle";
constexpr const char* kAwayState = "away";
constexpr const char* kReturnState = "return";
// `Describe` registers the method under this name, and `Invoke` and `CancelInvoke` find it by the
// same one.
constexpr const char* kReturnMethod = "PlayThirdState";
constexpr const char* kSecondPartPrefab = "story/gull_perch";
constexpr float kReturnDelay = 0.5f;  // seconds

}  // namespace

REGISTER_TYPE(SpineCharacter, SpineUIControl);
void SpineCharacter::Describe(Type<SpineCharacter>& type) {
  type.Field("firstStateName", &SpineCharacter::firstStateName)
      .Field("secondStateName", &SpineCharacter::secondStateName)
      .Field("thirdStateName", &SpineCharacter::thirdStateName)
      .Method("PlayFirstState", &SpineCharacter::PlayFirstState)
      .Method("PlaySecondState", &SpineCharacter::PlaySecondState)
      .Method(kReturnMethod, &SpineCharacter::PlayThirdState);
}

void SpineCharacter::ReturnToRest(const UnityAction& callback) {
  ForgetPlans();
  completeCallback.Add(this, [callback](TrackEntry&) { callback(); });
  if (!IsInSecondFixedState()) SetState(secondStateName, false);
}

void SpineCharacter::StartAction(const UnityAction& callback) {
  // For a character that is already idling nothing is planned, and `callback` is not called.
  if (IsInFirstFixedState()) return;
  ForgetPlans();
  completeCallback.Add(this, [this, callback](TrackEntry&) {
    // The flight away may end during the delay, and the idling loop completes over and over.
    if (!IsInThirdFixedState()) return;
    PlayFirstState();
    callback();
  });
  // A return that is under way is not started again; the callback added above catches its end. A
  // second call during the delay starts the delay afresh.
  if (!IsInThirdFixedState()) Invoke(kReturnMethod, kReturnDelay);
}

// These tests use fixed names, while the `Play` methods use the name fields, so the fields must
// lead to states that the tests recognise.
bool SpineCharacter::IsInFirstFixedState() const { return IsState(kIdleState); }
bool SpineCharacter::IsInSecondFixedState() const { return IsState(kAwayState); }
bool SpineCharacter::IsInThirdFixedState() const { return IsState(kReturnState); }

void SpineCharacter::PlayFirstState() { SetState(firstStateName, true); }

void SpineCharacter::PlaySecondState() {
  // Otherwise a callback left from an earlier plan would run when this animation completes.
  ClearCompleteCallback();
  SetState(secondStateName, false);
}

void SpineCharacter::PlayThirdState() { SetState(thirdStateName, false); }

void SpineCharacter::EnsureParts() {
  if (children.size() < 2) children.resize(2);
  if (!children[0]) children[0] = gameObject->GetComponentInChildren<SpineUI>(true);

  const Ref<Transform> root = AppManager::Instance()->characterRoot;
  // The second part lives under the app's `characterRoot`, not under this object. It is looked up
  // there at each enable and instantiated only if none is found.
  children[1] = root->gameObject->GetComponentInChildren<SpineUI>(true);
  if (children[1]) return;
  children[1] =
      CommonTools::InstantiateUnder(Prefab::Load(kSecondPartPrefab), root)->GetComponent<SpineUI>();
}

void SpineCharacter::Awake() {
  SpineUIControl::Awake();
  *instance_ = this;
}

void SpineCharacter::OnEnable() {
  SpineUIControl::OnEnable();
  if (!Application::IsPlaying()) return;
  EnsureParts();
  SetChildrenActive(true);
}

void SpineCharacter::OnDisable() {
  SpineUIControl::OnDisable();
  // A return still waiting for its delay must not start on a disabled character.
  CancelInvoke(kReturnMethod);
  if (Application::IsPlaying()) SetChildrenActive(false);
}

void SpineCharacter::ForgetPlans() {
  ClearCompleteCallback();
  CancelInvoke(kReturnMethod);
}

}  // namespace tl
