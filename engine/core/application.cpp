/*
 * Answers questions about the machine from the DeviceProfile device, passes URL and clipboard
 * calls to the Shell device, and keeps the frame rate and the wish to quit as shared state.
 * Setting either of those two only stores it; the host has to read it back.
 */
#include "engine/core/application.h"

#include "engine/core/device.h"

namespace tl::Application {
namespace {

Static<int> targetFrameRate{60};
Static<bool> quitting;

}  // namespace

const DeviceProfile& Profile() { return Device<DeviceProfile>::Get(); }

bool IsMobilePlatform() {
  return Platform() == RuntimePlatform::IPhonePlayer || Platform() == RuntimePlatform::Android;
}

bool IsChineseSystemLanguage() {
  return GetSystemLanguage() == SystemLanguage::Chinese ||
         GetSystemLanguage() == SystemLanguage::ChineseSimplified;
}

void OpenURL(const std::string& url) { Device<Shell>::Get().OpenUrl(url); }
std::string Clipboard() { return Device<Shell>::Get().Clipboard(); }
void SetClipboard(const std::string& text) { Device<Shell>::Get().SetClipboard(text); }

int TargetFrameRate() { return *targetFrameRate; }
void SetTargetFrameRate(int rate) { *targetFrameRate = rate; }

void Quit() { *quitting = true; }
bool IsQuitting() { return *quitting; }

}  // namespace tl::Application
