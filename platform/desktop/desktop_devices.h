#pragma once

#include <memory>
#include <string>

#include "engine/core/device_profile.h"

namespace tl {

/// The real machine, less its window: log, clock, profile, files, processes, sound, web and alerts.
/// It must outlive the `Run`. Making it waits for nothing.
class DesktopDevices {
 public:
  /// An empty `dataFolder` means the user's own, such as ~/.local/share/throughline.
  DesktopDevices(const std::string& dataFolder, bool verbose, RuntimePlatform platform);
  ~DesktopDevices();

  /// The host adds where the resources are.
  DeviceProfile profile;

  /// To the current run.
  void Provide();

 private:
  struct Devices;
  std::unique_ptr<Devices> devices_;
};

}  // namespace tl
