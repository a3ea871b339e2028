#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tl {

/// The device that keeps the player's files, by name. Every failure is a std::runtime_error that
/// names the file.
class FileStore {
 public:
  virtual ~FileStore() = default;

  /// None when there is no such file. The store keeps plain files only: a folder, a pipe or a link
  /// that leads nowhere is none, and it is left be. A link to a plain file is read, saved and set
  /// aside through: the file that it names is the one kept, and the link stays.
  virtual std::optional<std::string> Read(const std::string& name) = 0;

  /// All or nothing, and on the disk by the time it returns. Never over what is not a plain file.
  virtual void Replace(const std::string& name, const std::string& contents) = 0;

  /// Moves the file to a name that nothing has, and says where it now lies. Only a plain file.
  /// One that a link names is copied there instead, and stays as it is for the next save.
  virtual std::string SetAside(const std::string& name) = 0;

  /// Throws when the file could not be replaced now, as in a folder that is read-only or is no
  /// folder, or when something that is neither a plain file nor a link to one has its name. It
  /// finds out by trying, and leaves nothing behind.
  virtual void CheckWritable(const std::string& name) = 0;

  /// Held while a file is read and then written as one step: no other program that takes the same
  /// lock reads the file for a write, or writes it, until the lock is gone.
  class Lock {
   public:
    virtual ~Lock() = default;
  };
  /// Waits a short while at most for another holder to let go, then throws, naming the file. A
  /// store that only this program sees has nothing to lock against, and gives none.
  virtual std::unique_ptr<Lock> LockFor(const std::string& name) = 0;
};

}  // namespace tl
