/*
 * Messages, logged exceptions included, go through Write, which looks the device up afresh each
 * time.
 */
#include "engine/core/debug.h"

#include <cstdio>

#include "engine/core/device.h"

namespace tl::Debug {

void Write(LogLevel level, std::string_view message) {
  if (LogDevice* device = Device<LogDevice>::Find()) {
    device->Write(level, message);
  } else if (level != LogLevel::Info) {
    // A view need not end in a zero byte, so its length is passed.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  }
}

void LogException(const std::exception& error, const Object& context) {
  LogError("{}: {}", context.Path(), error.what());
}

}  // namespace tl::Debug
