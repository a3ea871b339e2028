/*
 * Turns the command line into Options or an exit code. The parser fills the fields and checks the
 * device's name; ReadSize and CheckScene then check the rest inside the same try, so that their
 * errors are printed and end the program just as the parser's own do. The platform is looked up
 * only after all checks have passed.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>

#include "app/resource_folders.h"
#include "engine/core/strings.h"

namespace tl {
namespace {

constexpr int kUsageError = 2;
constexpr int kSmallestSide = 64, kLargestSide = 16384;  // pixels

std::string SideRange() { return fmt::format("each side {} to {}", kSmallestSide, kLargestSide); }

void ReadSize(const std::string& text, Options& options) {
  const auto sides = Split(text, 'x');
  // Text that is no number becomes 0, which the range check refuses. A lone "1280" is both front
  // and back and would pass for 1280 by 1280, so the number of sides is checked too.
  options.width = TryParseInt(sides.front()).value_or(0);
  options.height = TryParseInt(sides.back()).value_or(0);
  if (sides.size() != 2 || std::min(options.width, options.height) < kSmallestSide ||
      std::max(options.width, options.height) > kLargestSide) {
    throw CLI::ValidationError(
        "--size", fmt::format("'{}' is not a size such as 1280x720, {}", text, SideRange()));
  }
}

/// The scenes that `--scene` takes, for its help.
std::string SceneList() {
  // The help is put together on each start, even when nobody asks for it. Missing resources must
  // therefore not throw from here; the message takes the place of the names.
  try {
    return fmt::format("{}", fmt::join(FirstScenes(), ", "));
  } catch (const std::runtime_error& lost) {
    return lost.what();
  }
}

void CheckScene(const Options& options) {
  // No name means the game's own first scene, so the folders need not be searched.
  if (options.scene.empty()) return;
  const auto scenes = FirstScenes();
  if (std::ranges::find(scenes, options.scene) != scenes.end()) return;
  const std::string refusal =
      OpensOnlyInsideStartup(options.scene)
          ? fmt::format("the scene '{}' opens only inside the game, as a level starts",
                        options.scene)
          : fmt::format("there is no scene '{}'", options.scene);
  throw CLI::ValidationError("--scene",
                             fmt::format("{}; there are {}", refusal, fmt::join(scenes, ", ")));
}

}  // namespace

std::variant<Options, int> ParseOptions(int argc, const char* const* argv) {
  const std::map<std::string, RuntimePlatform> devices = {
      {"desktop", RuntimePlatform::Desktop},
      {"iphone", RuntimePlatform::IPhonePlayer},
      {"android", RuntimePlatform::Android},
      {"mac", RuntimePlatform::OSXPlayer},
      {"windows", RuntimePlatform::WindowsPlayer}};
  Options options;
  // These defaults take the same path as typed values, so without --size it is this text, and not
  // the numbers in Options, that sets the window's size.
  std::string size = "1280x720", device = "desktop";

  CLI::App parser("Throughline, a sliding-card puzzle.", "throughline");
  parser.add_option("--size", size, "The window's size in pixels, " + SideRange())
      ->type_name("WxH")
      ->capture_default_str();
  parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  parser.add_option("--device", device, "The platform reported to the game")
      ->check(CLI::IsMember(devices))
      ->capture_default_str();
  parser.add_option("--data-dir", options.dataFolder, "Where settings and progress are kept")
      ->type_name("DIR");
  parser.add_option("--scene", options.scene, "The first scene: " + SceneList())->type_name("NAME");
  parser.add_flag("--verbose", options.verbose, "Print the whole log");
  parser.set_version_flag("--version", "Throughline " THROUGHLINE_VERSION);

  try {
    parser.parse(argc, argv);
    ReadSize(size, options);
    CheckScene(options);
  } catch (const CLI::Success& answered) {
    // The parser leaves by this exception for --help and --version; exit prints their text and
    // gives 0. The clause must stay before the one for CLI::Error, which is its base class and
    // would report the help as a usage error.
    return parser.exit(answered);
  } catch (const CLI::Error& error) {
    std::fprintf(stderr, "throughline: %s (see --help)\n", error.what());
    return kUsageError;
  }
  // The name is a key of the map, whether it passed IsMember or is the default, so at() finds it.
  options.platform = devices.at(device);
  // The editing tools print their maps to the log.
  options.verbose |= options.scene == "level_editor" || options.scene == "map_tool";
  return options;
}

}  // namespace tl
