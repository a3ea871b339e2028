#include "framework/tools/file_tools.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/assets/resource_file.h"
#include "engine/core/debug.h"
#include "engine/core/strings.h"

namespace tl {

namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
  std::optional<std::string> contents = ReadWholeFile(path);
  if (!contents) throw std::runtime_error("cannot read " + path);
  return *std::move(contents);
}

void Write(const std::string& path, std::string_view contents, FileMode mode) {
  const bool exists = fs::exists(path);
  if (exists && mode == FileMode::CreateNew) throw std::runtime_error(path + " exists already");
  if (!exists && (mode == FileMode::Open || mode == FileMode::Truncate)) {
    throw std::runtime_error(path + " does not exist");
  }
  std::ios::openmode flags = std::ios::binary;
  if (mode == FileMode::Append) flags |= std::ios::app;
  // Opened for reading as well, a file keeps what lies beyond the new bytes.
  if (exists && (mode == FileMode::Open || mode == FileMode::OpenOrCreate)) flags |= std::ios::in;
  std::ofstream file(path, flags);
  file << contents;
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path);
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  const auto isSurrogate = [](char32_t unit, char32_t first) {
    return unit >= first && unit < first + 0x400;
  };
  constexpr char32_t kHigh = 0xD800, kLow = 0xDC00;
  std::u32string characters;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char32_t first = static_cast<std::uint8_t>(bytes[i]);
    const char32_t second = static_cast<std::uint8_t>(bytes[i + 1]);
    const char32_t unit = bigEndian ? first << 8 | second : second << 8 | first;
    if (isSurrogate(unit, kLow) && !characters.empty() && isSurrogate(characters.back(), kHigh)) {
      characters.back() = 0x10000 + ((characters.back() - kHigh) << 10) + (unit - kLow);
    } else {
      characters += unit;
    }
  }
  return ToUtf8(characters);
}

std::string Decode(std::string_view bytes) {
  if (bytes.starts_with("\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
  return std::string(bytes.substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0));
}

template <class F>
void LoggingFailure(LogLevel level, const std::string& what, F operation) {
  try {
    operation();
  } catch (const std::runtime_error& error) {
    Debug::Write(level, what + " failed: " + error.what());
  }
}

/// Names are appended to `destination` as it stands.
void CopyTree(const std::string& source, const std::string& destination) {
  const std::vector<fs::directory_entry> entries(fs::directory_iterator(source), {});
  fs::create_directories(destination);
  // The subfolders go first, so a folder that cannot be made stops the copy before any file.
  for (const fs::directory_entry& entry : entries) {
    if (entry.is_directory()) {
      CopyTree(entry.path(), destination + entry.path().filename().string() + "/");
    }
  }
  for (const fs::directory_entry& entry : entries) {
    if (entry.is_directory()) continue;
    const std::string name = entry.path().filename();
    LoggingFailure(LogLevel::Warning, "copying " + name, [&] {
      fs::copy_file(entry, destination + name, fs::copy_options::overwrite_existing);
    });
  }
}

}  // namespace

namespace FileTools {

bool FileExists(const std::string& path) { return fs::is_regular_file(path); }
bool FolderExists(const std::string& path) { return fs::is_directory(path); }
std::string ParentFolder(const std::string& path) { return fs::path(path).parent_path(); }

bool EnsureFolder(const std::string& path) {
  if (FolderExists(path)) return false;
  fs::create_directories(path);
  return FolderExists(path);
}

bool CreateFile(const std::string& path) {
  if (FileExists(path)) return false;
  Write(path, "", FileMode::CreateNew);
  return FileExists(path);
}

void DeleteFile(const std::string& path) {
  if (FileExists(path)) fs::remove(path);
}

std::optional<Lines> ReadLines(const std::string& path) {
  std::optional<Lines> lines;
  LoggingFailure(LogLevel::Info, "reading " + path, [&] {
    const std::string text = ReplaceAll(ReplaceAll(Decode(Read(path)), "\r\n", "\n"), "\r", "\n");
    const std::vector<std::string_view> pieces = Split(text, '\n');
    lines.emplace(pieces.begin(), pieces.end() - (pieces.back().empty() ? 1 : 0));
  });
  return lines;
}

void WriteLines(const std::string& path, bool append, const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  Write(path, text, append ? FileMode::Append : FileMode::Create);
}

void TryWriteLines(const std::string& path, bool append, const Lines& lines) {
  LoggingFailure(LogLevel::Error, "writing " + path, [&] { WriteLines(path, append, lines); });
}

std::optional<Bytes> ReadBytes(const std::string& path) {
  if (!FileExists(path)) return std::nullopt;
  const std::string contents = Read(path);
  return Bytes(contents.begin(), contents.end());
}

void WriteBytes(const std::string& path, const Bytes& bytes, FileMode mode) {
  LoggingFailure(LogLevel::Error, "writing " + path,
                 [&] { Write(path, std::string(bytes.begin(), bytes.end()), mode); });
}

void CopyFile(const std::string& source, const std::string& destination, bool overwrite) {
  const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
  LoggingFailure(LogLevel::Error, "copying " + source,
                 [&] { fs::copy_file(source, destination, options); });
}

void CopyFolder(const std::string& source, const std::string& destination) {
  // "copy" and "copy/" are the same folder, and must get the same copy.
  const bool bare = !destination.empty() && !destination.ends_with('/');
  CopyTree(source, bare ? destination + '/' : destination);
}

}  // namespace FileTools

void FileHelper::CopyFolder(const std::string& source, const std::string& destination) {
  CopyTree(source, destination);
}

std::vector<std::string> HelperUtils::FindFiles(const std::string& folder,
                                                const std::string& pattern, SearchOption option) {
  // Brackets are plain characters in these patterns.
  const std::string glob = ReplaceAll(pattern, "[", "[[]");
  std::vector<std::string> paths;
  for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
    if (option == SearchOption::TopDirectoryOnly) entry.disable_recursion_pending();
    const std::string name = entry->path().filename();
    if (entry->is_regular_file() && fnmatch(glob.c_str(), name.c_str(), FNM_NOESCAPE) == 0) {
      paths.push_back(entry->path());
    }
  }
  std::ranges::sort(paths);
  return paths;
}

}  // namespace tl
