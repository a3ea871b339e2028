/*
 * Turns a node tree into inert game objects. `Create` recurses through the children, makes the
 * objects and their components, and queues each component's fields in `unread_`. `Build` then
 * reads the queue, and the type readers come back through `Candidates` to resolve references by
 * path or prefab. `reading_` holds the transform of the component being read, the point from which
 * paths start, so it has to be set before each read.
 */
#include "engine/scene/object_builder.h"

#include <fmt/core.h>

#include <unordered_map>

#include "engine/core/codec.h"
#include "engine/core/strings.h"
#include "engine/scene/layers.h"
#include "engine/scene/placement.h"
#include "engine/scene/prefab.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/world.h"

namespace tl {
namespace {

/// Builds in two passes: first every object and component, then their fields, so that a reference
/// can point anywhere in the file.
class Builder final : public ReadContext {
 public:
  Builder() : ReadContext(true) {}

  Ref<GameObject> Build(const Node& description, const std::string& defaultName) {
    try {
      Create(description, defaultName, nullptr);
      for (const auto& [component, fields] : unread_) {
        reading_ = component->transform;
        component->GetType().Read(*fields, static_cast<Object*>(component), *this);
      }
    } catch (...) {
      // Everything made so far hangs below `root_`, so destroying it removes the whole partial
      // hierarchy.
      DestroyImmediate(root_);
      throw;
    }
    return root_;
  }

  // Lists what a reference may mean. "Card" offers the object and all its components;
  // "Card:Image#2" offers only the component written under the key "Image#2". A map names a prefab
  // instead of a path.
  std::vector<Object*> Candidates(const Node& reference) const override {
    const auto sides = Split(reference.IsMap() ? std::string_view() : reference.AsText(), ':');
    GameObject& object = reference.IsMap() ? LoadPrefab(reference) : Follow(sides[0], reference);

    std::vector<Object*> candidates;
    if (sides.size() == 1) candidates.push_back(&object);
    for (const auto& component : object.Components()) {
      const auto key = keys_.find(component.get());
      // `keys_` knows only components made by `AddComponent`, so a transform can be offered only
      // by a reference without a colon.
      if (sides.size() == 1 || (key != keys_.end() && key->second == sides[1])) {
        candidates.push_back(component.get());
      }
    }
    return candidates;
  }

 private:
  void Create(const Node& description, const std::string& defaultName, Transform* parent) {
    description.ExpectKeys(
        {"name", "base", "active", "layer", "tag", "transform", "rect", "components", "children"});
    const Node* name = description.Find("name");
    const bool hasRect = description.Find("rect") != nullptr;
    // The kind of transform is settled here, at creation, by whether the node has a `rect`. That
    // is also why the `RectTransform` lookup below finds one.
    GameObject& object = World::Get().CreateInert(
        name ? name->AsText() : defaultName,
        hasRect ? std::make_unique<RectTransform>() : std::make_unique<Transform>(), parent);
    // Set before the rest of the node is read, so that a fault there can still be cleaned up.
    if (!parent) root_ = &object;

    for (const Node& entry : description.AsMap()) {
      if (entry.Key() == "active") object.SetActive(entry.AsBool());
      if (entry.Key() == "tag") object.tag = entry.AsText();
      if (entry.Key() == "layer") object.layer = ReadLayer(entry);
      if (entry.Key() == "transform") ReadPlacement(entry, *object.transform);
      if (entry.Key() == "rect") ReadRectPlacement(entry, *object.GetComponent<RectTransform>());
    }
    if (const Node* components = description.Find("components")) {
      for (const Node& fields : components->AsMap()) AddComponent(object, fields);
    }
    if (const Node* children = description.Find("children")) {
      for (const Node& child : children->AsList()) Create(child, "", object.transform.Get());
    }
  }

  static int ReadLayer(const Node& name) {
    const int layer = Layers::NameToLayer(name.AsText());
    if (layer < 0) name.Fail(fmt::format("unknown layer '{}'", name.AsText()));
    return layer;
  }

  void AddComponent(GameObject& object, const Node& fields) {
    // A suffix keeps keys apart when an object has two components of one type: "Image#1" and
    // "Image#2" both give the type "Image".
    const std::string_view typeName = Split(fields.Key(), '#')[0];
    const TypeInfo* type = TypeInfo::Find(typeName);
    // A type without `create` cannot be made by name, and a transform is refused because the
    // object already has its own.
    if (!type || !type->create || !type->IsA(TypeInfo::Of(typeid(Component))) ||
        type->IsA(TypeInfo::Of(typeid(Transform)))) {
      fields.Fail(fmt::format("unknown component type '{}'", typeName));
    }
    Component& component =
        World::Adopt(object, std::unique_ptr<Component>(static_cast<Component*>(type->create())));
    // The key is stored whole, suffix included, since `Candidates` compares it with all that
    // follows the colon.
    keys_[&component] = fields.Key();
    // Only a pointer to the node is kept, so the description has to outlive the second pass.
    unread_.emplace_back(&component, &fields);
  }

  static GameObject& LoadPrefab(const Node& reference) {
    reference.ExpectKeys({"prefab"});
    const Ref<GameObject> prefab = Prefab::Load(reference.At("prefab").AsText());
    if (!prefab) reference.Fail("cannot load the prefab '" + reference.At("prefab").AsText() + "'");
    return *prefab;
  }

  /// A first name is looked for as a variable is: here, then in ever wider scopes.
  Ref<Transform> FindNearest(std::string_view name) const {
    // Looks among the children of the object being read, then among its siblings, then its
    // parent's siblings, and so on up.
    for (Ref<Transform> scope = reading_; scope; scope = scope->Parent()) {
      if (Ref<Transform> child = scope->Find(name)) return child;
    }
    // The root is nobody's child, so the loop cannot find it by name.
    return root_->name == name ? root_->transform : nullptr;
  }

  // Only the first step searches wider scopes. "Card/Picture" finds the nearest "Card" and then
  // its own child "Picture", while "../Card" accepts only a "Card" directly under the parent.
  GameObject& Follow(std::string_view path, const Node& reference) const {
    Ref<Transform> at = reading_;
    for (bool first = true; const std::string_view step : Split(path, '/')) {
      if (step == "..") {
        at = at->Parent();
      } else if (step != ".") {
        at = first ? FindNearest(step) : at->Find(step);
      }
      // Tested after each step, so a missing name or a ".." above the root fails before `at` is
      // used again.
      if (!at) reference.Fail(fmt::format("no object '{}' near '{}'", path, reading_->Path()));
      first = false;
    }
    return *at->gameObject;
  }

  Ref<GameObject> root_;
  Ref<Transform> reading_;
  std::vector<std::pair<Component*, const Node*>> unread_;
  std::unordered_map<const Component*, std::string> keys_;
};

}  // namespace

Ref<GameObject> BuildObject(const Node& description, const std::string& defaultName) {
  return Builder().Build(description, defaultName);
}

}  // namespace tl
