#pragma once

#include <string>
#include <string_view>

#include "engine/core/application.h"

/// Reaching outside the game.
namespace tl::CommonTools {

inline void Quit() { Application::Quit(); }
inline void OpenUrl(const std::string& url) { Application::OpenURL(url); }
inline void CopyToClipboard(const std::string& text) { Application::SetClipboard(text); }

/// Waits for the program to end. No shell reads `arguments`: spaces separate, and quotes group.
void RunProcess(const std::string& program, std::string_view arguments,
                const std::string& workingFolder = {});

/// One line for each call, the innermost first.
std::string StackTraceText();

}  // namespace tl::CommonTools
