#include "platform/desktop/folder_file_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/assets/resource_file.h"

namespace tl {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return false;
    if (count > 0) bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

/// Makes a renaming last. Some file systems cannot, and the file is whole either way.
void SyncFolder(const std::string& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

/// A file is saved through a draft beside it, named after it with this mark and then the letters
/// and digits that mkostemp puts in place of the X's.
constexpr std::string_view kDraftMark = ".draft-";
constexpr std::string_view kUniqueLetters = "XXXXXX";

bool IsUniqueLetters(std::string_view text) {
  return text.size() == kUniqueLetters.size() &&
         std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) != 0; });
}

/// Only the store's own name for a draft: a person's `settings.json.backup` or an old version's
/// `settings.json.q7Rx2B` cannot be told from a draft by its letters, so it is never one.
bool IsDraftOf(std::string_view name, std::string_view file) {
  if (!file.starts_with(name)) return false;
  const std::string_view mark = file.substr(name.size());
  return mark.starts_with(kDraftMark) && IsUniqueLetters(mark.substr(kDraftMark.size()));
}

struct Draft {
  int descriptor;
  std::string path;
};

/// An empty draft for the file at `path`, of a name that no other file has. Throws, naming that
/// file, when the folder takes no new file.
Draft MakeDraft(const std::string& folder, const std::string& path) {
  fs::create_directories(folder);
  std::string draft = path + std::string(kDraftMark) + std::string(kUniqueLetters);
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), path);
  return {descriptor, std::move(draft)};
}

/// What has the name when it is neither a plain file nor a link that leads to one, as the player
/// would call it; empty when the name is free or one of those has it.
std::string_view OtherThing(const std::string& path) {
  struct stat found {};
  if (lstat(path.c_str(), &found) != 0 || S_ISREG(found.st_mode)) return {};
  if (S_ISDIR(found.st_mode)) return "a folder";
  if (S_ISLNK(found.st_mode)) {
    struct stat target {};
    return stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode) ? "" : "a link";
  }
  if (S_ISFIFO(found.st_mode)) return "a pipe";
  return "not a plain file";
}

/// The plain file that a save of `path` replaces: the path itself, or the file that a link there
/// names, through any chain of links, so that the link stays and the save reaches where the player
/// keeps the file. The store makes plain files only: anything else of the name is someone else's,
/// and it never moves, replaces or removes one.
std::string FileAt(const std::string& path) {
  const std::string_view thing = OtherThing(path);
  if (!thing.empty()) {
    throw std::runtime_error(path + " is " + std::string(thing) + ", left as it is");
  }
  std::error_code error;
  if (!fs::is_symlink(path, error)) return path;
  const fs::path target = fs::canonical(path, error);
  // Only when the link was changed since it was looked at.
  if (error) throw std::runtime_error(path + " is a link, left as it is");
  return target;
}

std::string FolderOf(const std::string& file) { return fs::path(file).parent_path(); }

/// The n-th name that a damaged file may be set aside under: `.damaged`, `.damaged2`, ...
std::string AsideName(const std::string& file, int n) {
  return file + ".damaged" + (n == 1 ? "" : std::to_string(n));
}

/// Copies the file to the first of its aside names that nothing has, not even a link that leads
/// nowhere, made afresh so that nothing is written over, and says where the copy lies.
std::string CopyAside(const std::string& file) {
  const std::optional<std::string> contents = ReadWholeFile(file);
  if (!contents) throw std::runtime_error(file + " cannot be read");
  for (int n = 1;; ++n) {
    const std::string aside = AsideName(file, n);
    const int descriptor = open(aside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0 && errno == EEXIST) continue;
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), aside);
    const bool copied = WriteAll(descriptor, *contents) && fsync(descriptor) == 0;
    const int reason = errno;
    close(descriptor);
    if (!copied) {
      unlink(aside.c_str());
      throw std::system_error(reason, std::generic_category(), aside);
    }
    SyncFolder(FolderOf(file));
    return aside;
  }
}

/// Says what is wrong where the data folder is a file, which holds no file of the game's.
void CheckFolderIsNoFile(const std::string& folder) {
  struct stat found {};
  if (stat(folder.c_str(), &found) == 0 && !S_ISDIR(found.st_mode)) {
    throw std::runtime_error("the data folder " + folder + " is a file");
  }
}

/// Removes the store's own drafts of a file from its folder.
void ClearDrafts(const std::string& folder, const std::string& file) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    // The store makes plain files only: a folder or a link of such a name is someone else's.
    if (entry.symlink_status(error).type() == fs::file_type::regular &&
        IsDraftOf(file, entry.path().filename().string())) {
      fs::remove(entry.path(), error);
    }
  }
}

/// How long a save waits for another copy of the game to finish its own, at most, and how often it
/// looks in the meantime. A save holds the lock for one read and one write.
constexpr auto kLockWait = std::chrono::seconds(1);
constexpr auto kLockLook = std::chrono::milliseconds(2);

/// An advisory lock on an open folder, let go as the descriptor closes.
class FolderLock final : public FileStore::Lock {
 public:
  explicit FolderLock(int descriptor) : descriptor_(descriptor) {}
  ~FolderLock() override { close(descriptor_); }

 private:
  int descriptor_;
};

}  // namespace

std::optional<std::string> FolderFileStore::Read(const std::string& name) {
  ClearDraftsOf(name);
  const std::string path = PathOf(name);
  // Reading moves nothing, so a link to a plain file is read too. A link that leads nowhere, a
  // folder or a pipe holds no file of the game's, and a pipe is not opened: it could hold the game.
  // Nor does a data folder that is a file.
  struct stat found {};
  if (stat(path.c_str(), &found) == 0 ? !S_ISREG(found.st_mode)
                                      : errno == ENOENT || errno == ENOTDIR) {
    return std::nullopt;
  }
  if (auto contents = ReadWholeFile(path)) return contents;
  throw std::runtime_error(path + " cannot be read");
}

void FolderFileStore::Replace(const std::string& name, const std::string& contents) {
  ClearDraftsOf(name);
  const std::string path = FileAt(PathOf(name));
  const std::string folder = FolderOf(path);
  const Draft draft = MakeDraft(folder, path);

  const bool replaced = WriteAll(draft.descriptor, contents) && fsync(draft.descriptor) == 0 &&
                        rename(draft.path.c_str(), path.c_str()) == 0;
  const int reason = errno;
  close(draft.descriptor);
  if (!replaced) {
    unlink(draft.path.c_str());
    throw std::system_error(reason, std::generic_category(), path);
  }
  SyncFolder(folder);
}

std::string FolderFileStore::SetAside(const std::string& name) {
  const std::string path = PathOf(name);
  const std::string file = FileAt(path);
  if (file != path) {
    // Moving the file that a link names would leave the link leading nowhere, and no save would
    // reach the player's place for the file again.
    return CopyAside(file);
  }
  // Not over anything, a link that leads nowhere included.
  std::string aside = AsideName(path, 1);
  for (int n = 2; fs::exists(fs::symlink_status(aside)); ++n) aside = AsideName(path, n);
  fs::rename(path, aside);
  return aside;
}

void FolderFileStore::CheckWritable(const std::string& name) {
  CheckFolderIsNoFile(folder_);
  ClearDraftsOf(name);
  const std::string path = FileAt(PathOf(name));
  // A draft is what a save makes first. Should the game be killed before it is gone, the next
  // start clears it away with the others.
  const Draft draft = MakeDraft(FolderOf(path), path);
  close(draft.descriptor);
  unlink(draft.path.c_str());
}

void FolderFileStore::ClearDraftsOf(const std::string& name) {
  if (!cleared_.insert(name).second) return;
  const std::string path = PathOf(name);
  ClearDrafts(folder_, name);
  // A save through a link leaves its drafts beside the file that the link names.
  std::error_code error;
  if (fs::is_symlink(path, error) && OtherThing(path).empty()) {
    const fs::path file = fs::canonical(path, error);
    if (!error) ClearDrafts(file.parent_path(), file.filename().string());
  }
}

std::unique_ptr<FileStore::Lock> FolderFileStore::LockFor(const std::string& name) {
  std::error_code error;
  fs::create_directories(folder_, error);
  const int descriptor = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    const int reason = errno;
    CheckFolderIsNoFile(folder_);
    throw std::system_error(reason, std::generic_category(), folder_);
  }
  const auto giveUp = std::chrono::steady_clock::now() + kLockWait;
  while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(kLockLook);
    } else if (errno != EINTR) {
      const int reason = errno;
      close(descriptor);
      // A file system that keeps no locks lets the save go on as it would have without them.
      if (reason != EWOULDBLOCK) return nullptr;
      throw std::runtime_error(PathOf(name) +
                               ": another copy of the game is saving and has not "
                               "finished within a second");
    }
  }
  return std::make_unique<FolderLock>(descriptor);
}

}  // namespace tl
