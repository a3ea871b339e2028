#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace tl {

class Object;

enum class LogLevel { Info, Warning, Error };

/// Where the log goes. Without one, warnings and errors go to the standard error stream.
class LogDevice {
 public:
  virtual ~LogDevice() = default;
  virtual void Write(LogLevel level, std::string_view message) = 0;
};

/// The engine's log. Messages are fmt format strings: `Debug::Log("level {}", index)`.
namespace Debug {

void Write(LogLevel level, std::string_view message);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

void LogException(const std::exception& error, const Object& context);

}  // namespace Debug

/// Runs one of `context`'s callbacks. What it throws is logged with the object's path, and the
/// frame goes on.
template <class F>
void Guarded(const Object& context, F&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    Debug::LogException(error, context);
  }
}

}  // namespace tl
