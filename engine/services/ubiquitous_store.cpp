#include "engine/services/ubiquitous_store.h"

#include "engine/core/static.h"
#include "engine/services/notification_center.h"

namespace tl {
namespace {

Static<std::optional<NSUbiquitousKeyValueStore>> opened;

}  // namespace

NSUbiquitousKeyValueStore& NSUbiquitousKeyValueStore::DefaultStore() {
  return *opened ? **opened : (*opened).emplace();
}

std::optional<std::string> NSUbiquitousKeyValueStore::StringForKey(std::string_view key) const {
  const Node* value = values_.Find(key);
  return value && value->GetKind() == Node::Kind::Text ? std::optional(value->AsText())
                                                       : std::nullopt;
}

void NSUbiquitousKeyValueStore::SetString(std::string_view value, std::string_view key) {
  values_.Set(key, Node(Node::Kind::Text, std::string(value)));
}

void NSUbiquitousKeyValueStore::WatchDefault() {
  if (*opened && opened->values_.LookForOutsideChange()) {
    NSNotificationCenter::DefaultCenter().Post({"StoreDidChangeExternally", &DefaultStore()});
  }
}

void NSUbiquitousKeyValueStore::SynchronizeDefault() {
  if (*opened) DefaultStore().Synchronize();
}

}  // namespace tl
