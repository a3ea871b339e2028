#include "framework/tools/system_tools.h"

#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "engine/services/operating_system.h"

namespace tl::CommonTools {

void RunProcess(const std::string& program, std::string_view arguments,
                const std::string& workingFolder) {
  ExecuteProcess(program, arguments, workingFolder);
}

std::string StackTraceText() {
  constexpr int kMaxCalls = 64;
  std::array<void*, kMaxCalls> calls{};
  const int count = backtrace(calls.data(), kMaxCalls);
  const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(calls.data(), count),
                                                      std::free);
  std::string text;
  for (int i = 0; names && i < count; ++i) text.append(names.get()[i]).push_back('\n');
  return text;
}

}  // namespace tl::CommonTools
