#include <array>
#include <set>

#include "app/launch.h"
#include "app/resource_folders.h"
#include "engine/render/graphics.h"
#include "tests/support/pixel_test.h"

namespace tl {
namespace {

/// A scene that `--scene` offers, opened alone from the same folders as that option opens it.
class OpenedAlone : public PixelTest, public testing::WithParamInterface<std::string> {
 protected:
  static constexpr int kWidth = 320, kHeight = 180;
  static constexpr double kSettleSeconds = 3;  // the splash hands over to startup in less

  OpenedAlone() : PixelTest(kWidth, kHeight) {
    Options options;
    options.scene = GetParam();
    profile.resourceFolders = ResourceFolders(options);
  }

  std::size_t ColoursOnScreen() {
    const Bitmap screen = Graphics::ReadScreen({0, 0, kWidth, kHeight});
    std::set<std::array<std::uint8_t, 3>> colours;
    for (std::size_t i = 0; i + 3 < screen.bytes.size(); i += 4) {
      colours.insert({screen.bytes[i], screen.bytes[i + 1], screen.bytes[i + 2]});
    }
    return colours.size();
  }
};

TEST_P(OpenedAlone, LogsNoErrorAndDrawsMoreThanABackground) {
  LaunchGame(GetParam());
  Wait(kSettleSeconds);
  EXPECT_EQ(TakeErrors(), "");
  EXPECT_GT(ColoursOnScreen(), 1u);
}

INSTANTIATE_TEST_SUITE_P(EveryFirstScene, OpenedAlone, testing::ValuesIn(FirstScenes()),
                         [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace tl
