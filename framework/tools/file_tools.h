#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Files and folders at paths that the caller gives. An operation that does not say that it logs its
// failures throws std::runtime_error.

namespace tl {

enum class FileMode { CreateNew, Create, Open, OpenOrCreate, Truncate, Append };
enum class SearchOption { TopDirectoryOnly, AllDirectories };

namespace FileTools {

using Lines = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
std::string ParentFolder(const std::string& path);

/// Both are false when it was there already.
bool EnsureFolder(const std::string& path);
bool CreateFile(const std::string& path);
void DeleteFile(const std::string& path);

/// UTF-8, or UTF-16 by its byte-order mark. A failure is logged, and gives none.
std::optional<Lines> ReadLines(const std::string& path);
void WriteLines(const std::string& path, bool append, const Lines& lines);
/// Logs a failure.
void TryWriteLines(const std::string& path, bool append, const Lines& lines);

/// None when there is no such file.
std::optional<Bytes> ReadBytes(const std::string& path);
/// Both log a failure.
void WriteBytes(const std::string& path, const Bytes& bytes, FileMode mode = FileMode::Create);
void CopyFile(const std::string& source, const std::string& destination, bool overwrite);

/// Into `destination`, with or without a slash at its end. A file that cannot be copied is logged
/// and skipped.
void CopyFolder(const std::string& source, const std::string& destination);

}  // namespace FileTools

/// The same operations.
namespace FileHelper {

using namespace FileTools;

/// Here the names of files and subfolders are appended to `destination` as it stands, so end it
/// with a slash.
void CopyFolder(const std::string& source, const std::string& destination);

}  // namespace FileHelper

namespace HelperUtils {

/// The sorted paths of the files whose names match a pattern with `*` and `?`.
std::vector<std::string> FindFiles(const std::string& folder, const std::string& pattern,
                                   SearchOption option);

}  // namespace HelperUtils

}  // namespace tl
