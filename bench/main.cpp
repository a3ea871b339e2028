// Measures the game against the floor; docs/performance.md says how. Besides `--brief` it takes
// GoogleTest's options, so `--gtest_filter=*Drag` measures one thing, as for a profile.

#include <cstdlib>

#include "bench/bench.h"
#include "platform/desktop/huge_pages.h"

int main(int argc, char** argv) {
  // As the game does, so that the figures are the game's.
  tl::RestartWithHugePages(argv);
  // No screen and no speakers, unless the caller names drivers for them.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);

  GTEST_FLAG_SET(brief, true);
  testing::InitGoogleTest(&argc, argv);
  tl::Bench::brief = argc == 2 && argv[1] == std::string_view("--brief");
  if (argc > 1 && !tl::Bench::brief) {
    std::fprintf(stderr, "usage: benchmark [--brief] [--gtest_filter=PATTERN]\n");
    return 2;
  }
  return RUN_ALL_TESTS();
}
