/*
 * Carries the game's text reads, writes, deletes and joins to the phone's native store, turning
 * strings into C pointers on the way in and C strings back into std::string on the way out. The
 * platform is checked before any native call, so elsewhere none is reached. Init has to come
 * first: it sets the flag that saves, searches and joins look at, though without it they log an
 * error and still make the native call.
 */
#include "framework/storage/cloud_key_value_store.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/static.h"
#include "framework/app/app_manager.h"
#include "framework/native/cloud_entry_points.h"

namespace tl::CloudKeyValueStore {
namespace {

Static<bool> initialised;

bool OnPhone() { return Application::Platform() == RuntimePlatform::IPhonePlayer; }

/// A join on its way through the native store, which calls back with it as its context.
struct Joining {
  std::function<std::string(const std::optional<std::string>&)> join;
  std::function<void()> kept;

  // A null from the store becomes no value, so the join can tell a missing key from an empty text.
  // The result is duplicated on the C heap because the string it comes from dies with this
  // statement.
  static char* Join(const char* stored, void* context) {
    const auto& joining = *static_cast<Joining*>(context);
    return strdup(joining.join(stored ? std::optional<std::string>(stored) : std::nullopt).c_str());
  }
  static void Kept(void* context) { static_cast<Joining*>(context)->kept(); }
  // The one place where the context made in JoinString is deleted, so neither callback may run
  // after it.
  static void Release(void* context) { delete static_cast<Joining*>(context); }
};

}  // namespace

void Init(const std::string& gameObjectName, const std::string& handlerMethodName) {
  if (!OnPhone()) return;
  icloudInit(gameObjectName.c_str(), handlerMethodName.c_str());
  *initialised = true;
}

bool Initialised() { return *initialised; }

bool IsEnabled() {
  if (!OnPhone()) return false;
  const Ref<AppManager> manager = AppManager::Instance();
  // Before a manager exists the store counts as enabled.
  return !manager || manager->useICloud;
}

void SaveString(const std::string& key, const std::string& value) {
  if (!OnPhone()) return;
  if (!Initialised()) Debug::LogError("The cloud store was written before it was initialised");
  Debug::Log("Cloud store saves {}: {}", key, value);
  icloudSaveString(key.c_str(), value.c_str());
}

bool HasString(const std::string& key) {
  if (!OnPhone()) return false;
  if (!Initialised()) Debug::LogError("The cloud store was searched before it was initialised");
  return icloudHasString(key.c_str());
}

std::string GetString(const std::string& key, const std::string& fallback) {
  if (!OnPhone()) return {};
  // The answer is a C heap block owned here, so it is released with free, not delete, once its
  // text is copied.
  const std::unique_ptr<char, void (*)(void*)> answer(
      icloudGetString(key.c_str(), fallback.c_str()), std::free);
  return answer ? answer.get() : "";
}

void DeleteString(const std::string& key) {
  if (!OnPhone()) return;
  Debug::Log("Cloud store deletes {}", key);
  icloudDeleteString(key.c_str());
}

void JoinString(const std::string& key,
                std::function<std::string(const std::optional<std::string>&)> join,
                std::function<void()> kept) {
  if (!OnPhone()) return;
  if (!Initialised()) Debug::LogError("The cloud store was written before it was initialised");
  Debug::Log("Cloud store joins {}", key);
  icloudJoinString(key.c_str(), {&Joining::Join, &Joining::Kept, &Joining::Release,
                                 new Joining{std::move(join), std::move(kept)}});
}

bool Synchronize() { return !OnPhone() || icloudSynchronize(); }

}  // namespace tl::CloudKeyValueStore
