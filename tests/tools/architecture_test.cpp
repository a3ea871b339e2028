/*
 * Holds the source tree to its layers by reading the `#include` lines as plain text.
 * ForEachInclude walks a folder and gives each file's path from the project root along with the
 * header's name. One test checks the top folders against a table, the other checks the engine's
 * own folders against a fixed order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace tl {
namespace {

namespace fs = std::filesystem;

/// Calls `visit(file, header)` for every `#include` below a folder. A library's header keeps its
/// `<`.
template <class Visit>
void ForEachInclude(const std::string& folder, Visit visit) {
  for (const auto& entry : fs::recursive_directory_iterator(PROJECT_ROOT "/" + folder)) {
    std::ifstream source(entry.path());
    // The walk also yields folders, which the first half of the condition skips.
    for (std::string line; entry.is_regular_file() && std::getline(source, line);) {
      if (!line.starts_with("#include ")) continue;
      visit(entry.path().lexically_relative(PROJECT_ROOT).string(),
            line.substr(line[9] == '"' ? 10 : 9));
    }
  }
}

std::string FirstStep(const std::string& path) { return path.substr(0, path.find('/')); }

TEST(Architecture, TopFoldersIncludeOnlyWhatTheirArrowsReach) {
  // Nothing is inherited: a folder must list everything it may include, even what its neighbours
  // already reach.
  const std::map<std::string, std::set<std::string>> reach = {
      {"engine", {}},
      {"platform", {"engine"}},
      {"framework", {"engine"}},
      {"regulation", {"engine", "framework"}},
      {"game", {"engine", "framework", "regulation"}},
      {"uikit", {"engine", "framework"}},
      {"app", {"engine", "platform", "framework", "regulation", "game", "uikit"}}};
  for (const auto& arrows : reach) {
    const std::string& folder = arrows.first;
    ForEachInclude(folder, [&](const std::string& file, const std::string& header) {
      if (!header.starts_with('<')) {
        // A quoted header needs its path from the root, for a bare file name matches no folder
        // here.
        EXPECT_TRUE(FirstStep(header) == folder || arrows.second.contains(FirstStep(header)))
            << file << " includes " << header;
      }
      for (const char* device : {"<SDL", "<GL", "<ft2", "<freetype", "<AL/", "<curl", "<sndfile"}) {
        EXPECT_TRUE(folder == "platform" || !header.starts_with(device)) << file << " " << header;
      }
    });
  }
}

TEST(Architecture, TheEnginesFoldersIncludeOnlyThoseBeneathThem) {
  const std::vector<std::string> upward = {"core",  "assets", "scene",   "services",
                                           "audio", "render", "input",   "physics",
                                           "text",  "ui",     "skeleton"};
  // A place in the list serves as the height. A folder that is not listed, or a file directly in
  // engine/, gets the end and so counts as above them all.
  const auto height = [&](const std::string& path) {
    return std::find(upward.begin(), upward.end(), FirstStep(path.substr(path.find('/') + 1)));
  };
  ForEachInclude("engine", [&](const std::string& file, const std::string& header) {
    EXPECT_TRUE(header.starts_with('<') || height(header) <= height(file))
        << file << " includes " << header;
  });
}

}  // namespace
}  // namespace tl
