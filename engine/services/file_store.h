#pragma once

#include <optional>
#include <string>

namespace tl {

/// The device that keeps the player's files, by name. Every failure is a std::runtime_error that
/// names the file.
class FileStore {
 public:
  virtual ~FileStore() = default;

  /// None when there is no such file.
  virtual std::optional<std::string> Read(const std::string& name) = 0;

  /// All or nothing, and on the disk by the time it returns.
  virtual void Replace(const std::string& name, const std::string& contents) = 0;

  /// Moves the file to a name that is not in use, and says where it now lies.
  virtual std::string SetAside(const std::string& name) = 0;

  /// Throws when the file could not be replaced now, as in a folder that is read-only or is no
  /// folder. It finds out by trying, and leaves nothing behind.
  virtual void CheckWritable(const std::string& name) = 0;
};

}  // namespace tl
