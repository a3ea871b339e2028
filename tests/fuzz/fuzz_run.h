#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/device_profile.h"
#include "engine/run.h"
#include "engine/services/file_store.h"
#include "platform/headless/manual_clock.h"
#include "platform/headless/memory_log.h"

namespace tl::fuzz {

/// What a fuzz target throws when the code under test broke one of its own promises. Under the
/// fuzzer it ends the process, which is how a finding is reported.
struct Finding : std::logic_error {
  using std::logic_error::logic_error;
};

inline void Require(bool holds, const std::string& promise) {
  if (!holds) throw Finding(promise);
}

/// The text with each line feed made a carriage return and a line feed; none when it has carriage
/// returns already. A file must read the same either way.
std::optional<std::string> WithCrLf(std::string_view text);

/// The player's files, in memory.
class MemoryFileStore final : public FileStore {
 public:
  std::map<std::string, std::string> files;

  std::optional<std::string> Read(const std::string& name) override;
  void Replace(const std::string& name, const std::string& contents) override;
  std::string SetAside(const std::string& name) override;
  void CheckWritable(const std::string& /*name*/) override {}
  std::unique_ptr<Lock> LockFor(const std::string& /*name*/) override { return nullptr; }
};

/// A run of the engine with the devices that reading outside data needs: a log that keeps what it
/// is told, a clock that stands still, the player's files in memory, and the game's resources.
class FuzzRun {
 public:
  FuzzRun();
  ~FuzzRun();

  /// Ends the run and begins another; the files stay, as they would on a disk.
  void Relaunch();

  DeviceProfile profile;
  ManualClock clock;
  MemoryLog log;
  MemoryFileStore files;

 private:
  std::unique_ptr<Run> run_;
};

}  // namespace tl::fuzz
