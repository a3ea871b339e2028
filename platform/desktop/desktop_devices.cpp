/*
 * Builds the desktop's devices together and hands them to the current run. The constructor chooses
 * the data folder and fills in the profile; Provide then registers the profile and each device
 * under its interface. Ownership stays here throughout.
 */
#include "platform/desktop/desktop_devices.h"

#include <cstdlib>

#include "engine/core/device.h"
#include "platform/curl/curl_http_client.h"
#include "platform/desktop/console_log.h"
#include "platform/desktop/folder_file_store.h"
#include "platform/desktop/locale_profile.h"
#include "platform/desktop/posix_system.h"
#include "platform/desktop/system_clock.h"
#include "platform/openal/openal_audio.h"
#include "platform/sdl/sdl_alerts.h"

namespace tl {
namespace {

std::string UserDataFolder() {
  const char* const data = std::getenv("XDG_DATA_HOME");
  // Only an absolute path counts; an empty or relative one falls through to HOME. So /data gives
  // /data/throughline, and with neither variable set the folder lies under the working directory.
  if (data && *data == '/') return std::string(data) + "/throughline";
  const char* const home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/throughline";
}

}  // namespace

struct DesktopDevices::Devices {
  Devices(std::string dataFolder, bool verbose) : log(verbose), files(std::move(dataFolder)) {}

  // Members are made in this order and destroyed in reverse, so the log is there before the other
  // devices and outlasts them.
  ConsoleLog log;
  FolderFileStore files;
  SystemClock clock;
  PosixSystem system;
  OpenAlAudio audio;
  CurlHttpClient web;
  SdlAlerts alerts;
};

DesktopDevices::DesktopDevices(const std::string& dataFolder, bool verbose,
                               RuntimePlatform platform)
    : devices_(
          std::make_unique<Devices>(dataFolder.empty() ? UserDataFolder() : dataFolder, verbose)) {
  profile.platform = platform;
  // The platform is the caller's choice, not detected; any other than these two keeps the
  // profile's own model.
  if (platform == RuntimePlatform::IPhonePlayer) profile.deviceModel = "iPhone";
  if (platform == RuntimePlatform::Android) profile.deviceModel = "Android";
  ReadLocale(std::getenv, profile);
}

// Defined here, where Devices is complete, because the unique_ptr must be able to delete it.
DesktopDevices::~DesktopDevices() = default;

void DesktopDevices::Provide() {
  Device<DeviceProfile>::Provide(profile);
  Device<LogDevice>::Provide(devices_->log);
  Device<FileStore>::Provide(devices_->files);
  Device<Clock>::Provide(devices_->clock);
  Device<OperatingSystem>::Provide(devices_->system);
  Device<AudioDevice>::Provide(devices_->audio);
  Device<HttpClient>::Provide(devices_->web);
  Device<AlertDevice>::Provide(devices_->alerts);
}

}  // namespace tl
