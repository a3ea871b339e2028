#pragma once

#include "engine/services/file_store.h"

namespace tl {

/// Keeps the player's files in one folder, which is made when the first is written. Only the
/// player's own account can read them.
class FolderFileStore final : public FileStore {
 public:
  /// Clears away the drafts of saves that never finished, as when the game was killed in one.
  explicit FolderFileStore(std::string folder);

  std::optional<std::string> Read(const std::string& name) override;
  void Replace(const std::string& name, const std::string& contents) override;
  std::string SetAside(const std::string& name) override;

  std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }

 private:
  std::string folder_;
};

}  // namespace tl
