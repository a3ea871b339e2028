#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace tl {

/// Values by key, kept as one JSON object in a file of the `FileStore`. Nothing here throws: a
/// damaged file is set aside, and a failed write is logged and tried again at the next flush.
class StoredMap {
 public:
  /// Reads the file.
  explicit StoredMap(std::string file);

  const Node* Find(std::string_view key) const;
  void Set(std::string_view key, Node value);
  void Erase(std::string_view key);
  void Clear();

  /// Writes the changes over what the file holds by now. False when that failed.
  bool Flush();

  /// Takes in what someone else has written to the file by now, except under keys with changes
  /// that are not yet flushed. A flush does so too, before it writes.
  void TakeInOutsideChanges();
  /// Whether the file could be written now, as the `FileStore` finds by trying. When not, the error
  /// log says why, with the file's path.
  static bool CanSave(const std::string& file);

  /// Whether someone else has changed the file since the last call, taking their values in.
  bool PollOutsideChange();
  /// The same, at most every half second of unscaled time, for a look in every frame; false in
  /// between.
  bool LookForOutsideChange();

 private:
  /// Throws when the file cannot be read or is damaged.
  void TakeInFile();
  /// False when a bad file is still in the way.
  bool TakeInOrSetAside();

  std::string file_;
  std::optional<std::string> lastSeen_;  // the file's contents
  std::map<std::string, Node, std::less<>> values_;
  std::set<std::string> unflushed_;
  bool changedOutside_ = false;
  float nextLook_ = 0;  // unscaled time
};

}  // namespace tl
