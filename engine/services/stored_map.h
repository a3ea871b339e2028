#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace tl {

/// Values by key, kept as one JSON object in a file of the `FileStore`. Nothing here throws: a
/// damaged file is set aside, and a failed write is logged and tried again at the next flush.
///
/// Other programs may write the same file. So this copy's changes are kept apart from what the file
/// holds, and a flush lays them over what the file holds by then: it reads, lays and writes as one
/// step, under the store's lock, so that no other program's save falls between. A failed flush
/// keeps the changes for the next one, and reads still give what the file holds beneath them.
class StoredMap {
 public:
  /// Gives the value to write under a key from what the file holds there by then, or none.
  using Join = std::function<Node(const Node* stored)>;
  /// The same for a text: none where the file holds no text under the key.
  using TextJoin = std::function<std::string(const std::optional<std::string>& stored)>;
  static Join OfText(TextJoin join);

  /// Reads the file.
  explicit StoredMap(std::string file);

  /// What the file held when last read, under this copy's own values set and not yet flushed. A
  /// key that only has a join waiting gives what the file holds.
  const Node* Find(std::string_view key) const;
  void Set(std::string_view key, Node value);
  void Erase(std::string_view key);
  void Clear();
  /// Has every flush from now on join the key's value with what the file holds then, until one
  /// keeps it; `kept` is then called, once. A later change of the key takes its place.
  void Update(std::string_view key, Join join, std::function<void()> kept);

  /// Writes the changes over what the file holds by now. False when that failed.
  bool Flush();

  /// Takes in what someone else has written to the file by now. A flush does so too, before it
  /// writes.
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
  /// A change of one key that is not yet kept: a value, none for an erased key, or a join.
  struct Change {
    std::optional<Node> value;
    Join join;
    std::function<void()> kept;
  };
  using Values = std::map<std::string, Node, std::less<>>;

  /// Throws when the file cannot be read or is damaged.
  void TakeInFile();
  /// Throws, saying why, when a bad file is still in the way.
  void TakeInOrSetAside();
  /// What the file holds with the changes laid over it.
  Values Joined() const;
  /// Logs a failure to write, but not the same one again until a write works.
  void LogFailure(const std::string& why);

  std::string file_;
  std::optional<std::string> lastSeen_;  // the file's contents
  Values stored_;                        // what they hold
  std::map<std::string, Change, std::less<>> changes_;
  std::string lastFailure_;
  bool changedOutside_ = false;
  float nextLook_ = 0;  // unscaled time
};

}  // namespace tl
