/*
 * Parses the options, then returns the exit code they settled or plays the game. A standard
 * exception on the way becomes one line on stderr and exit code 1.
 */
#include <cstdio>
#include <exception>

#include "app/desktop_host.h"
#include "platform/desktop/huge_pages.h"

int main(int argc, char** argv) try {
  tl::RestartWithHugePages(argv);
  const auto parsed = tl::ParseOptions(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  return tl::DesktopHost(std::get<tl::Options>(parsed)).Play();
} catch (const std::exception& error) {
  std::fprintf(stderr, "throughline: %s\n", error.what());
  return 1;
}
