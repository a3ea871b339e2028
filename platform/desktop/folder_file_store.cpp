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

/// A file is saved through a draft beside it, named after it with this many characters more.
constexpr std::string_view kDraftSuffix = ".XXXXXX";

/// The folder holds only the game's own files, so a name that ends as a draft's is one.
bool IsDraft(const fs::path& file) {
  const std::string name = file.filename().string();
  const std::size_t dot = name.size() - std::min(name.size(), kDraftSuffix.size());
  return dot > 0 && name[dot] == '.' &&
         std::all_of(name.begin() + dot + 1, name.end(),
                     [](unsigned char c) { return std::isalnum(c); });
}

}  // namespace

FolderFileStore::FolderFileStore(std::string folder) : folder_(std::move(folder)) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    if (IsDraft(entry.path())) fs::remove(entry.path(), error);
  }
}

std::optional<std::string> FolderFileStore::Read(const std::string& name) {
  const std::string path = PathOf(name);
  if (auto contents = ReadWholeFile(path)) return contents;
  if (fs::exists(path)) throw std::runtime_error(path + " cannot be read");
  return std::nullopt;
}

void FolderFileStore::Replace(const std::string& name, const std::string& contents) {
  fs::create_directories(folder_);
  const std::string path = PathOf(name);
  std::string draft = path + std::string(kDraftSuffix);
  const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category(), path);

  const bool replaced = WriteAll(descriptor, contents) && fsync(descriptor) == 0 &&
                        rename(draft.c_str(), path.c_str()) == 0;
  const int reason = errno;
  close(descriptor);
  if (!replaced) {
    unlink(draft.c_str());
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

}  // namespace tl
