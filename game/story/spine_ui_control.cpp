/*
 * Switches the children of a canvas controller between states and keeps their localized skins up
 * to date. `Enter` is the common path: it stores the index, refreshes the skins and plays the
 * state. The looping overloads go round it and leave the skins alone. The first entry comes from
 * `Start`, later ones from `OnEnable`.
 */
#include "game/story/spine_ui_control.h"

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "framework/text/localized_skin.h"

namespace tl {

REGISTER_TYPE(SpineUIControlBase, SpineWrapper);
void SpineUIControlBase::Describe(Type<SpineUIControlBase>& type) {
  DescribeWrapper(type, "SpineUIControlBase");
}

Ref<SkeletonPlayer> SpineUIControlBase::FindRenderer() const {
  return GetComponent<SkeletonGraphic>();
}

void SpineUIControlBase::Start() {
  SpineWrapper::Start();
  Subscribe();
  TakeDefaults();
}

void SpineUIControlBase::OnComplete(TrackEntry& entry) {
  // From the general to the particular: the callback with the entry, then the event of the current
  // state or the default one, then the plain action.
  InvokeComplete(entry);
  if (currentComplete) currentComplete->Raise();
  onComplete();
}

REGISTER_TYPE(SpineUIControl, SpineUIControlBase);
void SpineUIControl::Describe(Type<SpineUIControl>& type) {
  DescribeController(type, "SpineUIControl");
  type.Method(
          "SetState", +[](SpineUIControl& self, const std::string& name) { self.SetState(name); })
      .Method(
          "SetStateIndex", +[](SpineUIControl& self, int index) { self.SetStateIndex(index); })
      .Method("SetChildrenActive", &SpineUIControl::SetChildrenActive)
      .Method("RefreshSkins", &SpineUIControl::RefreshSkins);
}

void SpineUIControl::SetState(const std::string& name) {
  if (const int index = GetStateIndex(name); index >= 0) SetStateIndex(index);
}

void SpineUIControl::SetStateIndex(int index) {
  // To restart the current state, use an overload with a loop flag, or `ApplyState`.
  if (index != currentState) Enter(index);
}

void SpineUIControl::SetState(const std::string& name, bool loop) {
  if (const int index = GetStateIndex(name); index >= 0) SetStateIndex(index, loop);
}

void SpineUIControl::SetStateIndex(int index, bool loop) {
  currentState = index;
  ApplyStateLooping(loop);
}

int SpineUIControl::GetStateIndex(const std::string& name) const {
  // An empty list logs twice, here and below, since the search then fails as well.
  if (stateNames.empty()) Debug::LogError("{} has no states", Path());
  const int index = FindState(name);
  if (index < 0) Debug::LogError("{} has no state '{}'", Path(), name);
  return index;
}

void SpineUIControl::ApplyState() {
  if (Application::IsPlaying()) PlayStateOnChildren();
}

void SpineUIControl::ApplyStateLooping(bool loop) {
  // There is no check for play mode at this level. Outside it the child's `PlayCurrent` returns
  // early, but the new loop flag has already been written into the child's state.
  ForEachChild([this, loop](SpineUI& child) { child.PlayIndexWithLoop(currentState, loop); });
}

void SpineUIControl::SetChildrenActive(bool active) {
  ForEachChild([this, active](SpineUI& child) {
    // Hiding its own object would keep the controller from ever being enabled with its page again.
    if (child.gameObject != gameObject) child.gameObject->SetActive(active);
  });
}

void SpineUIControl::RefreshSkins() {
  for (const auto& skin : gameObject->GetComponentsInChildren<LocalizedSkin>()) skin->Apply();
}

void SpineUIControl::BuildNames() {
  stateNames.clear();
  // Without a first child the list stays empty, and every lookup by name gives -1.
  if (children.empty() || !children.front()) return;
  for (const SpineState& state : children.front()->states) stateNames.push_back(state.name);
}

void SpineUIControl::Awake() {
  SpineUIControlBase::Awake();
  // Names typed into the scene win over the first child's.
  if (stateNames.empty()) BuildNames();
}

void SpineUIControl::OnEnable() {
  SpineUIControlBase::OnEnable();
  // Before `Start` only the skins are refreshed, so the default state is not entered twice on the
  // first showing.
  firstEnable_ ? RefreshSkins() : Enter(defaultState);
}

void SpineUIControl::Start() {
  SpineUIControlBase::Start();
  // `SetStateIndex` would not do here: `currentState` may already equal `defaultState`, as when
  // both are 0, and nothing would play.
  Enter(defaultState);
  firstEnable_ = false;
}

void SpineUIControl::Enter(int index) {
  currentState = index;
  RefreshSkins();
  ApplyState();
}

}  // namespace tl
