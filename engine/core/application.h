#pragma once

#include <string>

#include "engine/core/device_profile.h"

namespace tl {

/// The device that reaches the rest of the user's desktop.
class Shell {
 public:
  virtual ~Shell() = default;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual std::string Clipboard() = 0;
  virtual void SetClipboard(const std::string& text) = 0;
};

/// The running program, and the machine that it runs on.
namespace Application {

const DeviceProfile& Profile();
inline RuntimePlatform Platform() { return Profile().platform; }
inline SystemLanguage GetSystemLanguage() { return Profile().systemLanguage; }
inline bool IsPlaying() { return Profile().isPlaying; }
bool IsMobilePlatform();

/// Chinese or simplified Chinese; traditional Chinese is a language of its own here.
bool IsChineseSystemLanguage();

void OpenURL(const std::string& url);
std::string Clipboard();
void SetClipboard(const std::string& text);

/// Frames a second that the host aims for.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// Asks the host to end the run after this frame.
void Quit();
bool IsQuitting();

}  // namespace Application
}  // namespace tl
