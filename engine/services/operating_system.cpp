#include "engine/services/operating_system.h"

#include "engine/core/device.h"
#include "engine/core/strings.h"

namespace tl {

int ExecuteProcess(const std::string& program, std::string_view arguments,
                   const std::string& workingFolder) {
  std::vector<std::string> command{program};
  bool inWord = false, quoted = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (!quoted && Trim(arguments.substr(i, 1)).empty()) {
      inWord = false;
      continue;
    }
    if (!std::exchange(inWord, true)) command.emplace_back();
    if (arguments[i] == '"') {
      quoted = !quoted;
    } else {
      if (arguments.substr(i, 2) == "\\\"") ++i;
      command.back() += arguments[i];
    }
  }
  return Device<OperatingSystem>::Get().Execute(command, workingFolder);
}

void FillSecureRandom(std::span<std::uint8_t> bytes) {
  Device<OperatingSystem>::Get().FillRandom(bytes);
}

}  // namespace tl
