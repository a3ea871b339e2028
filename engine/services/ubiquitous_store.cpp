/*
 * Offers text values by key on top of a StoredMap, through one default store that DefaultStore
 * makes on its first call. The frame loop's functions test for that store without making it, so
 * they cost nothing in a run that never asks for it.
 */
#include "engine/services/ubiquitous_store.h"

#include "engine/core/debug.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/services/file_store.h"
#include "engine/services/notification_center.h"

namespace tl {
namespace {

constexpr float kSecondsBetweenLooks = 0.5f;

Static<std::optional<NSUbiquitousKeyValueStore>> opened;

}  // namespace

NSUbiquitousKeyValueStore& NSUbiquitousKeyValueStore::DefaultStore() {
  return *opened ? **opened : (*opened).emplace();
}

std::optional<std::string> NSUbiquitousKeyValueStore::StringForKey(std::string_view key) const {
  const Node* value = values_.Find(key);
  // A missing key and a value that is not a scalar look the same to the caller: both give none.
  return value && value->IsScalar() ? std::optional(value->AsText()) : std::nullopt;
}

void NSUbiquitousKeyValueStore::SetString(std::string_view value, std::string_view key) {
  values_.Set(key, Node(Node::Kind::Text, std::string(value)));
}

bool NSUbiquitousKeyValueStore::CanSave() {
  try {
    Device<FileStore>::Get().CheckWritable(kFile);
    return true;
  } catch (const std::runtime_error& error) {
    Debug::LogError("The shared store cannot be saved: {}", error.what());
    return false;
  }
}

void NSUbiquitousKeyValueStore::WatchDefault() {
  if (!*opened || Time::UnscaledTime() < opened->nextLook_) return;
  opened->nextLook_ = Time::UnscaledTime() + kSecondsBetweenLooks;
  if (opened->values_.PollOutsideChange()) {
    // The new values are already taken in when this is posted, so an observer that reads the store
    // gets them.
    NSNotificationCenter::DefaultCenter().Post({"StoreDidChangeExternally", &DefaultStore()});
  }
}

void NSUbiquitousKeyValueStore::SynchronizeDefault() {
  if (*opened) DefaultStore().Synchronize();
}

}  // namespace tl
