/*
 * Builds the prefabs of a file once and hands out the same root objects until nothing outside
 * holds them. Both `Prefab` functions go through one `Cache`, which maps a resource path to the
 * roots built from it. When unused assets are released, the cache compares each entry's present
 * reference count with the one taken right after building, and destroys and forgets an entry that
 * shows no surplus.
 */
#include "engine/scene/prefab.h"

#include <map>

#include "engine/core/debug.h"
#include "engine/core/errors.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/object_file.h"
#include "engine/scene/world.h"

namespace tl {
namespace {

/// The prefabs of one file.
struct Entry {
  std::vector<Ref<GameObject>> roots;
  int ownReferences = 0;  // those that the prefabs and this entry hold themselves

  int CountReferences() const {
    int count = 0;
    for (const Ref<GameObject>& root : roots) {
      if (!root) continue;
      for (const GameObject* object : root->Subtree(true)) {
        count += object->ReferenceCount();
        for (const auto& component : object->Components()) count += component->ReferenceCount();
      }
    }
    return count;
  }

  void Destroy() const {
    for (const Ref<GameObject>& root : roots) DestroyImmediate(root);
  }
};

class Cache {
 public:
  Cache() { Resources::Releasing->Add(this, &Cache::ReleaseUnused); }

  std::vector<Ref<GameObject>> Load(const std::string& path) {
    if (const auto found = entries_.find(path); found != entries_.end()) return found->second.roots;
    const auto file = Resources::Load<ObjectFile>(path);
    if (!file) return {};

    // Listed while still empty, so that a prefab which refers to itself fails and does not recurse.
    Entry& entry = entries_[path];
    Entry built;
    try {
      // For "ui/Button" this is "Button". Without a slash, `rfind` gives `npos`, which wraps to 0
      // when 1 is added, so the whole path is the name.
      const std::string name = path.substr(path.rfind('/') + 1);
      const Node* variants = file->root.Find("variants");
      for (const Node& each : variants ? variants->AsList() : std::vector{file->root}) {
        built.roots.push_back(BuildObject(each, name));
      }
    } catch (const DataError& error) {
      Debug::LogError("{}", error.what());
      built.Destroy();
      entries_.erase(path);
      return {};
    }
    // Counted before the roots are copied out, so that a caller's references come on top. If this
    // gives 5, one outside `Ref` makes it 6 and keeps the entry loaded.
    built.ownReferences = built.CountReferences();
    entry = std::move(built);
    return entry.roots;
  }

 private:
  void ReleaseUnused() {
    const auto release = [](const auto& named) {
      const Entry& entry = named.second;
      if (entry.CountReferences() > entry.ownReferences) return false;
      entry.Destroy();
      return true;
    };
    // Freeing one prefab can leave another without a holder.
    while (std::erase_if(entries_, release) > 0) World::Get().EndFrame();
  }

  std::map<std::string, Entry> entries_;
};

Static<Cache> cache;

}  // namespace

Ref<GameObject> Prefab::Load(std::string_view path) {
  const auto roots = cache->Load(std::string(path));
  return roots.empty() ? nullptr : roots.front();
}

std::vector<Ref<GameObject>> Prefab::LoadAll(std::string_view path) {
  std::vector<Ref<GameObject>> prefabs = cache->Load(std::string(path));
  // The file at the path itself comes first. A path that cannot be loaded or built adds nothing
  // and does not stop the others.
  for (const std::string& inFolder : ResourceFile::List(path, ObjectFile::kExtensions)) {
    for (const Ref<GameObject>& root : cache->Load(inFolder)) prefabs.push_back(root);
  }
  return prefabs;
}

}  // namespace tl
