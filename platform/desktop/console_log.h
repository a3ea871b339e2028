#pragma once

#include <cstdio>

#include "engine/core/debug.h"

namespace tl {

/// Prints warnings and errors on the standard error stream; when verbose, everything else too.
class ConsoleLog final : public LogDevice {
 public:
  explicit ConsoleLog(bool verbose) : verbose_(verbose) {}

  void Write(LogLevel level, std::string_view message) override {
    if (level == LogLevel::Info && !verbose_) return;
    const char* const prefix = level == LogLevel::Error     ? "error: "
                               : level == LogLevel::Warning ? "warning: "
                                                            : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
  }

 private:
  bool verbose_;
};

}  // namespace tl
