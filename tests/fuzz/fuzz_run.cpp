/*
 * Gives fuzz targets an engine run with its own log, clock, profile and in-memory files. These
 * belong to FuzzRun and outlive each run, so a relaunch finds the same files again.
 */
#include "tests/fuzz/fuzz_run.h"

#include "engine/core/debug.h"
#include "engine/core/device.h"

namespace tl::fuzz {

std::optional<std::string> WithCrLf(std::string_view text) {
  if (text.find('\r') != text.npos) return std::nullopt;
  std::string changed;
  for (const char c : text)
    changed += c == '\n' ? std::string_view("\r\n") : std::string_view(&c, 1);
  return changed;
}

std::optional<std::string> MemoryFileStore::Read(const std::string& name) {
  const auto found = files.find(name);
  return found == files.end() ? std::nullopt : std::optional(found->second);
}

void MemoryFileStore::Replace(const std::string& name, const std::string& contents) {
  files[name] = contents;
}

std::string MemoryFileStore::SetAside(const std::string& name) {
  // Earlier copies are kept: setting "a" aside twice gives "a.damaged" and then "a.damaged+". The
  // name must exist, or at() throws.
  std::string place = name + ".damaged";
  while (files.contains(place)) place += "+";
  files[place] = std::move(files.at(name));
  files.erase(name);
  return place;
}

FuzzRun::FuzzRun() {
  profile.resourceFolders = {PROJECT_ROOT "/resources"};
  Relaunch();
}

FuzzRun::~FuzzRun() { run_.reset(); }

void FuzzRun::Relaunch() {
  // The old run has to end before the next is built, and the devices must be in place before
  // Begin.
  run_.reset();
  run_ = std::make_unique<Run>();
  Device<LogDevice>::Provide(log);
  Device<DeviceProfile>::Provide(profile);
  Device<Clock>::Provide(clock);
  Device<FileStore>::Provide(files);
  run_->Begin();
}

}  // namespace tl::fuzz
