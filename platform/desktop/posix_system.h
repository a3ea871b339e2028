#pragma once

#include "engine/services/operating_system.h"

namespace tl {

/// Processes and secure random bytes from the real system.
class PosixSystem final : public OperatingSystem {
 public:
  /// A program that a signal ended gives 128 plus the signal's number.
  int Execute(const std::vector<std::string>& command, const std::string& folder) override;
  void FillRandom(std::span<std::uint8_t> bytes) override;
};

}  // namespace tl
