#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

/// The device behind the two functions below. Its failures are std::runtime_error.
class OperatingSystem {
 public:
  virtual ~OperatingSystem() = default;

  /// `command` is the program, then its arguments. Waits, and gives the exit status.
  virtual int Execute(const std::vector<std::string>& command, const std::string& folder) = 0;
  virtual void FillRandom(std::span<std::uint8_t> bytes) = 0;
};

/// Runs a program to its end and gives its exit status; throws when it cannot be started. No shell
/// reads `arguments`: white space separates them, double quotes group, `\"` is a quote, and nothing
/// else is special. An empty `workingFolder` keeps the game's own.
int ExecuteProcess(const std::string& program, std::string_view arguments,
                   const std::string& workingFolder = {});

/// From the system's cryptographic source.
void FillSecureRandom(std::span<std::uint8_t> bytes);

}  // namespace tl
