// The game as `throughline` starts it, as far as its first frame.

#include <GLES3/gl3.h>

#include <cstdlib>

#include "app/desktop_host.h"
#include "app/launch.h"
#include "bench/meters.h"
#include "platform/desktop/huge_pages.h"

int main(int argc, char** argv) {
  tl::RestartWithHugePages(argv);
  const auto parsed = tl::ParseOptions(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  tl::DesktopHost host(std::get<tl::Options>(parsed));
  tl::LaunchGame();
  host.Frame();
  glFinish();
  tl::AnnounceFirstFrame();
  std::_Exit(0);
}
