/*
 * Creates, destroys, switches and looks up scene objects. Destruction runs through DestroyObject,
 * which picks the immediate or the deferred form by whether the game is playing. Switching runs
 * through SetActive, which leads to Activate or Deactivate, and Activate may go on down the
 * hierarchy. The test functions check for missing objects first, whereas several of the changing
 * ones expect their object to exist.
 */
#include "framework/tools/object_tools.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/scene/rect_transform.h"

namespace tl {

namespace CommonTools {

Ref<GameObject> InstantiateUnder(const Ref<GameObject>& prefab, const Ref<Transform>& parent) {
  const Ref<GameObject> copy = Instantiate(prefab);
  copy->transform->SetParent(parent, false);
  // Placement is copied after parenting, so the prefab's local values apply relative to the new
  // parent.
  copy->transform->CopyPlacement(*prefab->transform);
  return copy;
}

void DestroyObject(const Ref<Object>& object) {
  Application::IsPlaying() ? Destroy(object) : DestroyImmediate(object);
}

void DestroyChildren(const Ref<Transform>& transform) {
  while (transform && transform->ChildCount() > 0) {
    const Ref<GameObject> child = transform->GetChild(0)->gameObject;
    // Detaching is what ends the loop: while the game plays, destruction waits for the end of the
    // frame, so an attached child would keep the count above zero. It is also why index 0 is the
    // next child each time.
    child->transform->SetParent(nullptr);
    DestroyObject(child);
  }
}

void StretchToAnchors(const Ref<Transform>& transform) {
  if (const auto rect = transform.As<RectTransform>()) {
    // With both offsets at zero, the rectangle's corners coincide with its anchors.
    rect->SetOffsetMax({});
    rect->SetOffsetMin({});
  }
}

bool IsActive(const Ref<Behaviour>& behaviour) {
  return behaviour && behaviour->Enabled() && behaviour->gameObject->ActiveInHierarchy();
}

bool IsActiveInHierarchy(const Ref<GameObject>& object) {
  return object && object->ActiveInHierarchy();
}

bool IsDescendantOf(const Ref<Transform>& ancestor, const Ref<Transform>& node) {
  return ancestor && node && node->IsChildOf(*ancestor);
}

void Activate(const Ref<Transform>& transform, bool compatibility) {
  transform->gameObject->SetActive(true);
  if (!compatibility) return;
  const auto isOn = [](const Transform* child) { return child->gameObject->ActiveSelf(); };
  // One child that is switched on itself stops the descent, and its siblings stay as they are.
  // With children A and B both off, both are activated and their own children are tested in the
  // same way; with A on, B stays off.
  if (std::ranges::any_of(transform->Children(), isOn)) return;
  for (int i = 0; i < transform->ChildCount(); ++i) Activate(transform->GetChild(i), true);
}

void Deactivate(const Ref<Transform>& transform) { transform->gameObject->SetActive(false); }

void SetActive(const Ref<GameObject>& object, bool state, bool compatibility) {
  if (object) state ? Activate(object->transform, compatibility) : Deactivate(object->transform);
}

void SetChildrenActive(const Ref<GameObject>& object, bool state) {
  // Only direct children are switched; deeper objects keep their own state.
  for (int i = 0; i < object->transform->ChildCount(); ++i) {
    object->transform->GetChild(i)->gameObject->SetActive(state);
  }
}

void SendMessageTo(std::string_view objectName, std::string_view method, const Argument& argument) {
  if (const Ref<GameObject> object = GameObject::Find(objectName)) {
    // The option keeps an object without a matching receiver from being reported as an error.
    object->SendMessage(method, argument, SendMessageOptions::DontRequireReceiver);
  }
}

std::string HierarchyPath(const Ref<GameObject>& object) { return object ? object->Path() : ""; }

}  // namespace CommonTools

Ref<GameObject> HelperUtils::CreateChild(std::string name, const Ref<Transform>& parent) {
  const Ref<GameObject> child = GameObject::Create(std::move(name));
  child->transform->SetParent(parent);
  // Parenting may leave a local offset that keeps the world position, so the child is put on its
  // parent's origin afterwards.
  child->transform->SetLocalPosition({});
  return child;
}

}  // namespace tl
