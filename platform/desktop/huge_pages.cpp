#include "platform/desktop/huge_pages.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tl {

void RestartWithHugePages(char** argv) {
#ifdef __GLIBC__
  constexpr const char* kVariable = "GLIBC_TUNABLES";
  constexpr std::string_view kTunable = "glibc.malloc.hugetlb";
  const char* tunables = std::getenv(kVariable);
  const std::string before = tunables ? tunables : "";
  if (before.find(kTunable) != std::string::npos) return;  // whoever started us chose already

  // By its own name, which the system shows for the process, and not by the link to it.
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return;

  const std::string after = (before.empty() ? "" : before + ":") + std::string(kTunable) + "=1";
  setenv(kVariable, after.c_str(), 1);
  execv(self.c_str(), argv);
  // Still here: the program goes on with the pages that it has.
  tunables ? setenv(kVariable, before.c_str(), 1) : unsetenv(kVariable);
#else
  (void)argv;
#endif
}

}  // namespace tl
