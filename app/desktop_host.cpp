/*
 * Puts the game in a desktop window. Construction opens the window, hands the devices to the
 * engine and then begins the run, in that order, so that the run finds its devices in place. Play
 * asks for the first scene and repeats Frame at the target rate until the player or the game
 * quits, and Frame passes the window's state to the run before stepping it.
 */
#include "app/desktop_host.h"

#include <chrono>
#include <thread>

#include "app/launch.h"
#include "app/resource_folders.h"
#include "engine/core/application.h"
#include "engine/core/device.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_manager.h"

namespace tl {
namespace {

constexpr double kMinimisedPollSeconds = 0.25;
constexpr int kRegularWeight = 400;

}  // namespace

// Members initialise in the order the header declares them, and this list leans on it: resources_
// reads resourceFolders_, and window_ reads resources_ for its icon. ResourceFolders throws sooner
// than give an empty list, so front() has a value.
DesktopHost::DesktopHost(const Options& options)
    : options_(options),
      resourceFolders_(ResourceFolders(options)),
      resources_(resourceFolders_.front()),
      machine_(options.dataFolder, options.verbose, options.platform),
      window_({.title = "Throughline",
               .width = options.width,
               .height = options.height,
               .fullscreen = options.fullscreen,
               .iconFile = resources_ + "/art/icon.svg"}) {
  fonts_.LastResort(kRegularWeight);

  DeviceProfile& profile = machine_.profile;
  profile.resourceFolders = resourceFolders_;
  profile.streamingAssetsPath = resources_ + "/levels";

  machine_.Provide();
  Device<GraphicsDevice>::Provide(graphics_);
  Device<ImageDecoder>::Provide(images_);
  Device<InputDevice>::Provide(events_);
  Device<Shell>::Provide(shell_);
  Device<FontDevice>::Provide(fonts_);
  run_.Begin();
}

int DesktopHost::Play() {
  using Pacer = std::chrono::steady_clock;
  const auto firstScene = LaunchGame(options_.scene);

  auto due = Pacer::now();
  while (!events_.QuitRequested() && !Application::IsQuitting()) {
    Frame();
    // Asked after each frame because the scene loads asynchronously, while frames run.
    if (firstScene->Failed()) return 1;

    // A late frame is not made up for by hurrying the next.
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) /
                        std::max(Application::TargetFrameRate(), 1);
    // At 60 frames a second the period is 16,666,666 ns: a frame that ends 5 ms after the last due
    // time sleeps for about 11.7 ms, and one that ends after 30 ms moves due to now and does not
    // sleep. A target of zero or less counts as 1, which also keeps the division valid.
    due = std::max(due + period, Pacer::now());
    std::this_thread::sleep_until(due);
  }
  return 0;
}

void DesktopHost::Frame() {
  const auto [width, height] = window_.DrawableSize();
  Screen::SetSize(width, height);
  // The wait follows the state before the poll. The state is read again below, since the poll may
  // change it.
  events_.Poll(events_.IsMinimised() ? kMinimisedPollSeconds : 0);

  // Minimised is the application's pause. Without the focus alone, the game plays on and is heard.
  const bool minimised = events_.IsMinimised(), unfocused = events_.LostFocus();
  // exchange stores the new state and gives the old, so the run hears of a change once and not in
  // every frame: of minimising both ways, of the focus only when it goes.
  if (std::exchange(minimised_, minimised) != minimised) run_.SetPaused(minimised);
  if (!std::exchange(unfocused_, unfocused) && unfocused) run_.LoseFocus();
  if (minimised) return;
  run_.Step();
  window_.Swap();
}

}  // namespace tl
