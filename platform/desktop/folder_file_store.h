#pragma once

#include <set>

#include "engine/services/file_store.h"

namespace tl {

/// Keeps the player's files in one folder, which is made when the first is written. Only the
/// player's own account can read them. The folder may be one of the player's own: the store
/// touches nothing in it but the files that it is asked for and its own drafts of them, and those
/// only while they are plain files. A file's name may be a link to a plain file that the player
/// keeps elsewhere: that file is read and saved, through its own drafts beside it, and the link
/// stays. Where a folder, a pipe or a link that leads nowhere has such a name, it is left where it
/// is, and no save is made over it.
class FolderFileStore final : public FileStore {
 public:
  explicit FolderFileStore(std::string folder) : folder_(std::move(folder)) {}

  std::optional<std::string> Read(const std::string& name) override;
  void Replace(const std::string& name, const std::string& contents) override;
  std::string SetAside(const std::string& name) override;
  void CheckWritable(const std::string& name) override;
  /// One lock for the whole folder, held on the folder itself, so that it leaves nothing behind.
  std::unique_ptr<Lock> LockFor(const std::string& name) override;

  std::string PathOf(const std::string& name) const { return folder_ + "/" + name; }

 private:
  /// The first time that a name is asked for, clears away the drafts of it that saves left when
  /// they never finished, as when the game was killed in one: in the folder, and beside the file
  /// that a link of the name leads to.
  void ClearDraftsOf(const std::string& name);

  std::string folder_;
  std::set<std::string, std::less<>> cleared_;  // the names whose drafts are gone
};

}  // namespace tl
