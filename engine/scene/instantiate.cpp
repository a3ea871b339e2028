/*
 * Clones a game object with everything below it. `CopyShape` makes an inert twin of each object
 * and component and records the pairs in `twins_`. The types then copy the fields, with the
 * `Copier` itself as the `Remap` that turns references to originals into references to twins. The
 * finished copy is placed in the active scene last, so that no callback meets half-filled fields.
 */
#include <unordered_map>

#include "engine/core/type_info.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace tl {
namespace {

/// Copies a hierarchy in two passes: first its shape, then, once every object has its twin, the
/// fields.
class Copier final : public Remap {
 public:
  GameObject& Copy(GameObject& original) {
    GameObject& copy = CopyShape(original, nullptr);
    for (const auto& [from, to] : twins_) from->GetType().Copy(from, to, *this);
    return copy;
  }

  Object* operator()(Object* original) const override {
    const auto twin = twins_.find(original);
    // What has no twin lies outside the copied hierarchy, such as a shared asset, and stays
    // referenced as it is.
    return twin == twins_.end() ? original : twin->second;
  }

 private:
  template <class C>
  std::unique_ptr<C> MakeTwin(C& original) {
    // The type is asked of the object, not taken from `C`, so a `RectTransform` gets a
    // `RectTransform` twin.
    std::unique_ptr<C> twin(static_cast<C*>(original.GetType().create()));
    twins_[&original] = twin.get();
    return twin;
  }

  GameObject& CopyShape(GameObject& original, Transform* parent) {
    GameObject& copy =
        World::Get().CreateInert(original.name, MakeTwin(*original.transform), parent);
    twins_[&original] = &copy;
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.SetActive(original.ActiveSelf());
    copy.transform->CopyPlacement(*original.transform);
    for (const auto& component : original.Components()) {
      // The transform already got its twin in `CreateInert`.
      if (component.get() != original.transform.Get()) World::Adopt(copy, MakeTwin(*component));
    }
    for (Transform* child : original.transform->Children()) {
      CopyShape(*child->gameObject, copy.transform.Get());
    }
    return copy;
  }

  std::unordered_map<Object*, Object*> twins_;
};

}  // namespace

Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Ref<Transform>& parent) {
  const Ref<GameObject> copy = &Copier().Copy(*original);
  World::Get().Place(*copy, parent.Get(), World::Get().ActiveScene());
  return copy;
}

}  // namespace tl
