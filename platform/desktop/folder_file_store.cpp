#include "platform/desktop/folder_file_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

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

}  // namespace

std::optional<std::string> FolderFileStore::Read(const std::string& name) {
  ClearDraftsOf(name);
  const std::string path = PathOf(name);
  if (auto contents = ReadWholeFile(path)) return contents;
  if (fs::exists(path)) throw std::runtime_error(path + " cannot be read");
  return std::nullopt;
}

void FolderFileStore::Replace(const std::string& name, const std::string& contents) {
  ClearDraftsOf(name);
  const std::string path = PathOf(name);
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
  std::string aside = path + ".damaged";
  for (int n = 2; fs::exists(aside); ++n) aside = path + ".damaged" + std::to_string(n);
  fs::rename(path, aside);
  return aside;
}

void FolderFileStore::CheckWritable(const std::string& name) {
  ClearDraftsOf(name);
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

}  // namespace tl
