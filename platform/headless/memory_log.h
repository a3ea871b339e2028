#pragma once

#include <string>
#include <vector>

#include "engine/core/debug.h"

namespace tl {

/// Keeps the log for a test to read.
struct MemoryLog final : LogDevice {
  std::vector<std::string> infos, warnings, errors;

  void Write(LogLevel level, std::string_view message) override {
    (level == LogLevel::Error     ? errors
     : level == LogLevel::Warning ? warnings
                                  : infos)
        .emplace_back(message);
  }
};

}  // namespace tl
