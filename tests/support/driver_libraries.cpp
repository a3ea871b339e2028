#include "tests/support/driver_libraries.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

/// The leak checker asks for these. The GL driver keeps some memory for the life of the process,
/// and the sound library loses a little on a broken file.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libgallium\nleak:libEGL\nleak:libLLVM\nleak:libdbus\n"
         "leak:vorbis_info_init\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace tl {

void PinDriverLibraries() {
  std::vector<std::string> files;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
        return 0;
      },
      &files);
  for (const std::string& file : files) dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

}  // namespace tl
