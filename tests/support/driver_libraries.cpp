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
/// The address checker's guess at where a library's thread-local block starts reads an allocation's
/// header as that block's bounds whenever the block lands 16 bytes past a page, and the leak check
/// then scans from a near-null address and dies. Our own thread-local data sits in the program's
/// static block, which is scanned without this; only the drivers' dynamic blocks go unscanned.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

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
