/*
 * Loads an object file and resolves what it is built on, so that readers see one complete tree.
 * `Expand` works from the inside out: nested objects first, then the node's own `base`, whose file
 * is loaded through `Resources` and so arrives expanded itself. `Merge` lays the node's changes
 * over that base. `openFiles` is shared by these nested loads and reveals a file that leads back
 * to itself.
 */
#include "engine/scene/object_file.h"

#include <algorithm>

namespace tl {
namespace {

/// The files being read at this moment, innermost last.
Static<std::vector<std::string>> openFiles;

Node Merge(Node base, const Node& changes);

std::string NameOf(const Node& object) {
  const Node* name = object.Find("name");
  return name ? name->AsText() : "";
}

/// A child changes the base's child of the same name; any other is added at the end.
Node MergeChildren(const Node& base, const Node& changes) {
  std::vector<Node> children = base.AsList();
  // Only inherited children are searched, so two new children of the same name are both added and
  // do not merge with each other.
  const auto inherited = static_cast<std::ptrdiff_t>(children.size());
  for (const Node& child : changes.AsList()) {
    // Computed anew each time, because `push_back` may move the elements.
    const auto end = children.begin() + inherited;
    const auto same = std::ranges::find(children.begin(), end, NameOf(child), NameOf);
    if (same == end) {
      children.push_back(child);
    } else {
      *same = Merge(*same, child);
    }
  }
  Node merged(Node::Kind::List);
  for (Node& child : children) merged.Append(std::move(child));
  return merged;
}

/// Maps are merged key by key; everything else is replaced.
Node MergeMaps(Node base, const Node& changes) {
  if (!base.IsMap() || !changes.IsMap()) return changes;
  for (const Node& change : changes.AsMap()) {
    const Node* old = base.Find(change.Key());
    // A base of {layer: UI, tag: a} changed by {tag: b} becomes {layer: UI, tag: b}.
    base.Set(change.Key(), old ? MergeMaps(*old, change) : change);
  }
  return base;
}

Node Merge(Node base, const Node& changes) {
  const Node* oldChildren = base.Find("children");
  const Node* newChildren = changes.Find("children");
  if (!oldChildren || !newChildren) return MergeMaps(std::move(base), changes);
  // Done before `base` is moved from, since `oldChildren` points into it. `MergeMaps` would
  // replace the whole list, so the merged one is set afterwards.
  Node children = MergeChildren(*oldChildren, *newChildren);
  Node merged = MergeMaps(std::move(base), changes);
  merged.Set("children", std::move(children));
  return merged;
}

Node Expand(Node object) {
  for (const char* key : {"objects", "children"}) {
    const Node* list = object.Find(key);
    if (!list) continue;
    Node expanded(Node::Kind::List);
    for (const Node& item : list->AsList()) expanded.Append(Expand(item));
    object.Set(key, std::move(expanded));
  }
  const Node* base = object.Find("base");
  if (!base) return object;
  // `FromFile` has already entered the current file. If a is based on b and b on a, the list holds
  // a and b when b asks for a, and the load stops here.
  if (std::ranges::count(*openFiles, base->AsText()) > 0) {
    base->Fail("'" + base->AsText() + "' is built on itself");
  }
  const auto file = Resources::Load<ObjectFile>(base->AsText());
  if (!file) base->Fail("cannot load the base '" + base->AsText() + "'");
  // The object's own keys win over the base's. Its `base` key stays in the result, and the builder
  // accepts that key without acting on it.
  return Merge(file->root, object);
}

/// What stands beside `variants:` is the common base of each of them.
Node ExpandVariants(const Node& file) {
  Node common(Node::Kind::Map);
  for (const Node& entry : file.AsMap()) {
    if (entry.Key() != "variants") common.Set(entry.Key(), entry);
  }
  Node variants(Node::Kind::List);
  // `Expand` does not descend into `variants`, so each one is expanded here before it is laid over
  // the common part.
  for (const Node& each : file.At("variants").AsList())
    variants.Append(Merge(common, Expand(each)));
  Node expanded;
  expanded.Set("variants", std::move(variants));
  return expanded;
}

}  // namespace

AssetRef<ObjectFile> ObjectFile::FromFile(const ResourceFile& file) {
  // The destructor removes the path even when reading throws; otherwise a later attempt would be
  // taken for a file built on itself.
  struct Opening {
    explicit Opening(const std::string& path) { openFiles->push_back(path); }
    ~Opening() { openFiles->pop_back(); }
  } const opening(file.path);

  const Node root = Expand(file.ReadYaml());
  return MakeAsset<ObjectFile>(ObjectFile{root.Find("variants") ? ExpandVariants(root) : root});
}

}  // namespace tl
