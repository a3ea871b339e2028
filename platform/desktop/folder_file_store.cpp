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

/// What has the name when it is not a plain file, as the player would call it; empty when the name
/// is free or a plain file has it.
std::string_view OtherThing(const std::string& path) {
  struct stat found {};
  if (lstat(path.c_str(), &found) != 0 || S_ISREG(found.st_mode)) return {};
  if (S_ISDIR(found.st_mode)) return "a folder";
  if (S_ISLNK(found.st_mode)) return "a link";
  if (S_ISFIFO(found.st_mode)) return "a pipe";
  return "not a plain file";
}

/// The store makes plain files only: anything else of its file's name is someone else's, and it
/// never moves, replaces or removes one.
void CheckNoOtherThing(const std::string& path) {
  const std::string_view thing = OtherThing(path);
  if (!thing.empty()) {
    throw std::runtime_error(path + " is " + std::string(thing) + ", left as it is");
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
  struct stat found {};
  if (stat(path.c_str(), &found) == 0 ? !S_ISREG(found.st_mode) : errno == ENOENT) {
    return std::nullopt;
  }
  if (auto contents = ReadWholeFile(path)) return contents;
  throw std::runtime_error(path + " cannot be read");
}

void FolderFileStore::Replace(const std::string& name, const std::string& contents) {
  ClearDraftsOf(name);
  const std::string path = PathOf(name);
  CheckNoOtherThing(path);
  const Draft draft = MakeDraft(folder_, path);

  const bool replaced = WriteAll(draft.descriptor, contents) && fsync(draft.descriptor) == 0 &&
                        rename(draft.path.c_str(), path.c_str()) == 0;
  const int reason = errno;
  close(draft.descriptor);
  if (!replaced) {
    unlink(draft.path.c_str());
    throw std::system_error(reason, std::generic_category(), path);
  }
  SyncFolder(folder_);
}

std::string FolderFileStore::SetAside(const std::string& name) {
  const std::string path = PathOf(name);
  CheckNoOtherThing(path);
  // Not over anything, a link that leads nowhere included.
  std::string aside = path + ".damaged";
  for (int n = 2; fs::exists(fs::symlink_status(aside)); ++n) {
    aside = path + ".damaged" + std::to_string(n);
  }
  fs::rename(path, aside);
  return aside;
}

void FolderFileStore::CheckWritable(const std::string& name) {
  ClearDraftsOf(name);
  CheckNoOtherThing(PathOf(name));
  // A draft is what a save makes first. Should the game be killed before it is gone, the next
  // start clears it away with the others.
  const Draft draft = MakeDraft(folder_, PathOf(name));
  close(draft.descriptor);
  unlink(draft.path.c_str());
}

void FolderFileStore::ClearDraftsOf(const std::string& name) {
  if (!cleared_.insert(name).second) return;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    // The store makes plain files only: a folder or a link of such a name is someone else's.
    if (entry.symlink_status(error).type() == fs::file_type::regular &&
        IsDraftOf(name, entry.path().filename().string())) {
      fs::remove(entry.path(), error);
    }
  }
}

std::unique_ptr<FileStore::Lock> FolderFileStore::LockFor(const std::string& name) {
  std::error_code error;
  fs::create_directories(folder_, error);
  const int descriptor = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    if (errno == ENOTDIR) throw std::runtime_error("the data folder " + folder_ + " is a file");
    throw std::system_error(errno, std::generic_category(), folder_);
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
