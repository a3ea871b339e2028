#pragma once

#include "engine/services/stored_map.h"

namespace tl {

/// The phone's key-value store, which the player's devices share. Here it is a file, and whoever
/// else writes that file stands for another device: within a second the store takes the change in
/// and posts a notification.
class NSUbiquitousKeyValueStore {
 public:
  static constexpr char kFile[] = "cloud.json";

  static NSUbiquitousKeyValueStore& DefaultStore();

  /// None where the key holds no text.
  std::optional<std::string> StringForKey(std::string_view key) const;
  void SetString(std::string_view value, std::string_view key);
  void RemoveObjectForKey(std::string_view key) { values_.Erase(key); }
  /// Has each synchronisation from now on join the key's text with what the devices have stored
  /// there by then, until one keeps it, and then calls `kept`. Until then the key reads as stored.
  void JoinString(std::string_view key, StoredMap::TextJoin join, std::function<void()> kept) {
    values_.Update(key, StoredMap::OfText(std::move(join)), std::move(kept));
  }
  /// Takes in what the other devices have written by now, and writes this one's changes. False
  /// when they could not be written.
  bool Synchronize() {
    values_.TakeInOutsideChanges();
    return values_.Flush();
  }

  /// Whether changes could be written to the disk now. When not, the error log says why, with the
  /// file's path.
  static bool CanSave() { return StoredMap::CanSave(kFile); }

  /// For the frame loop. Both do nothing until the default store has been asked for.
  static void WatchDefault();
  static void SynchronizeDefault();

 private:
  StoredMap values_{kFile};
};

}  // namespace tl
