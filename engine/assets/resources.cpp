/*
 * Caches loaded assets by type and path, and lets unheld ones go at the end of a frame. Fetch
 * fills the cache that EndFrame prunes, and UnloadUnusedAssets only sets the flag that EndFrame
 * serves.
 */
#include "engine/assets/resources.h"

#include <map>
#include <typeindex>

#include "engine/core/debug.h"
#include "engine/core/strings.h"

namespace tl {
namespace {

Static<std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>> loaded;
Static<bool> releaseRequested;

}  // namespace

std::shared_ptr<void> Resources::Fetch(const std::type_info& type, std::string_view path,
                                       ResourceFile::Extensions extensions, Reader read) {
  const std::pair key{std::type_index(type), ReplaceAll(path, "\\", "/")};
  if (const auto found = loaded->find(key); found != loaded->end()) return found->second;

  const auto file = ResourceFile::Find(path, extensions);
  if (!file) return nullptr;
  try {
    std::shared_ptr<void> asset = read(*file);
    // Only successes are kept, so a missing or broken file is tried again at the next request.
    if (asset) loaded->emplace(key, asset);
    return asset;
  } catch (const std::exception& error) {
    const std::string_view reason = error.what();
    Debug::LogError("{}{}", reason.starts_with(file->file) ? "" : file->file + ": ", reason);
    return nullptr;
  }
}

void Resources::UnloadUnusedAssets() { *releaseRequested = true; }

int Resources::LoadedCount() { return static_cast<int>(loaded->size()); }

void Resources::EndFrame() {
  // The flag is cleared before Raise, so a request made by a listener waits for the next call.
  if (!std::exchange(*releaseRequested, false)) return;
  Releasing->Raise();
  // Letting one asset go can leave another without a holder.
  const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
  // A count of 1 is the map's own pointer.
  while (std::erase_if(*loaded, unused) > 0) {
  }
}

}  // namespace tl
