#include <fmt/core.h>
#include <malloc.h>

#include <cstdlib>

#include "bench/bench.h"
#include "engine/core/strings.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/text.h"
#include "game/board/progress_data.h"
#include "game/cards/card_visual.h"
#include "game/menu/settings_window.h"
#include "regulation/windows/privacy_policy_window.h"
#include "tests/support/loopback_server.h"

namespace tl {
namespace {

constexpr double kFloorsToAFrame = 1.5, kFloorsToAWorstFrame = 7;
constexpr double kFloorsToALaunch = 2, kFloorsOfMemory = 2;
constexpr double kMillisecondsWithoutDrawing = 0.5;
/// A third of the 280 floors that the first open took while every glyph was built one by one,
/// and its outline's every piece compared with every other.
constexpr double kFloorsToAPolicyOpen = 90;
constexpr int kFullestLevel = 28;  // has the most cards

class Figures : public Bench {
 protected:
  /// Takes the card of the solution's first move. Gives a path for the pointer, a point to a frame,
  /// that slides it to and fro.
  std::function<Vector2(int)> HoldACard() {
    const Move move = Solution().front();
    held = move.card;
    const Vector2 from = PointOnCard(held), way = CellStep(move.steps.front());
    Press(from);
    MoveTo(from + way * 0.5f);
    Wait(0.25);
    return [=](int frame) { return from + way * (0.5f + 0.4f * std::sin(frame * 0.3f + 1)); };
  }

  void OpenNewest(int level) {
    Unlock(level);
    Continue();
    Wait(0.5);
  }

  int held = 0;
};

// First, while the process's peak is still that of one game.
TEST_F(Figures, AllLevels) {
  const Floor floor = MeasureFloor();
  Launch();
  Wait(3);
  const double start = Time([this] { NewGame(); }).worst;
  double change = 0;
  for (int level = 1; level < Many(ProgressData::levelCount); ++level) {
    Solve();
    change = std::max(change, Time([this] { Next(); }).worst);
  }
  Solve();
  ReportAgainst("peak memory", PeakMemory(), "MiB", floor.memory, kFloorsOfMemory);
  ReportAgainst("worst frame, first level start", start, "ms", floor.frame, kFloorsToAWorstFrame);
  ReportAgainst("worst frame, level change", change, "ms", floor.frame, kFloorsToAWorstFrame);
}

TEST_F(Figures, Drag) {
  OpenNewest(kFullestLevel);
  const Floor floor = MeasureFloor();
  const auto path = HoldACard();
  const auto drag = [&] {
    for (int frame = 0; frame < Many(300); ++frame) MoveTo(path(frame));
  };
  ReportAgainst("frame in a drag", Time(drag).median, "ms", floor.frame, kFloorsToAFrame);
  SetDrawing(false);
  Report("the same without drawing", Time(drag).median, "ms", kMillisecondsWithoutDrawing);
  SetDrawing(true);

  const auto gap = [this](Vector2 pointer) {
    return ScreenPointOf(Picture(held)->gameObject) - pointer;
  };
  MoveTo(path(0));
  Wait(0.5);
  const Vector2 grip = gap(path(0));
  MoveTo(path(10));
  int late = 0;
  for (; late < 60 && Distance(gap(path(10)), grip) > 1; ++late) Step();
  Report("from the pointer to the card", late, "frames", 0);
}

TEST_F(Figures, Menu) {
  const Floor floor = MeasureFloor();
  Launch();
  Wait(Many(8));
  ReportAgainst("frame of the menu", Time([this] { Step(Many(120)); }).median, "ms", floor.frame,
                kFloorsToAFrame);
}

TEST_F(Figures, LevelStart) {
  Unlock(kFullestLevel);
  const Floor floor = MeasureFloor();
  Wait(3);
  ReportAgainst("worst frame, fullest level start", Time([this] { Continue(); }).worst, "ms",
                floor.frame, kFloorsToAWorstFrame);
}

TEST_F(Figures, Languages) {
  const Floor floor = MeasureFloor();
  Launch();
  Tap("Settings");
  Wait(1);
  const int count = static_cast<int>(FindObjectOfType<SettingsWindow>()->languages.size());
  const Timing changes = Time([&] {
    for (int i = 0; i < Many(count); ++i) {
      Tap("NextLanguage");
      Wait(0.5);
    }
  });
  ReportAgainst("worst frame, language change", changes.worst, "ms", floor.frame,
                kFloorsToAWorstFrame);
}

/// A policy in Chinese that uses more different characters than any real one: each of so many
/// ideographs once, fifty to a line.
std::string PolicyOfDifferentIdeographs(int count) {
  std::u32string policy;
  for (char32_t c = U'\u4E00'; c < U'\u4E00' + static_cast<char32_t>(count); ++c) {
    policy += c;
    if (c % 50 == 0) policy += U'\n';
  }
  return ToUtf8(policy);
}

TEST_F(Figures, Policy) {
  // Long enough for the window to show that it is loading, as it does on a phone.
  static constexpr auto kNetworkDelay = std::chrono::milliseconds(200);
  const LoopbackServer server([policy = PolicyOfDifferentIdeographs(Many(7000, 700))](const auto&) {
    std::this_thread::sleep_for(kNetworkDelay);
    return LoopbackServer::Reply{policy};
  });
  WriteResource("regulation/privacy_policy_url.txt", server.Url("/policy.txt"));
  const Floor floor = MeasureFloor();
  Launch();
  const auto open = [this] {
    PrivacyPolicyWindow::Open();
    WaitUntil(
        [] {
          const auto window = FindObjectOfType<PrivacyPolicyWindow>();
          return window && window->policyText->text.find("正在加载") == std::string::npos;
        },
        "the policy");
    Wait(0.5);
  };
  ReportAgainst("worst frame, first policy open", Time(open).worst, "ms", floor.frame,
                kFloorsToAPolicyOpen);
  Tap("Close");
  Wait(1);
  ReportAgainst("worst frame, later policy open", Time(open).worst, "ms", floor.frame,
                kFloorsToAWorstFrame);
}

TEST_F(Figures, Launch) {
  std::vector<double> floor, game;
  for (int i = 0; i < Many(9, 1); ++i) {
    floor.push_back(Floor::Measure(1).launch);
    game.push_back(
        Child::Run("bench_launch", {"--size", fmt::format("{}x{}", kBenchWidth, kBenchHeight),
                                    "--data-dir", folder + "/data"})
            .launch);
  }
  ReportAgainst("launch", Median(game), "ms", Median(floor), kFloorsToALaunch);
}

// The C library's per-thread caches hold freed blocks that its count of the heap takes as in use,
// and the drawing driver's threads each fill their own as levels change. So the heap is counted in
// a run of this figure alone, started with those caches off.
constexpr std::string_view kThreadCachesOff = "glibc.malloc.tcache_count=0";

TEST_F(Figures, Growth) {
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  if (!tunables || std::string_view(tunables).find(kThreadCachesOff) == std::string_view::npos) {
    std::vector<std::string> arguments{"--gtest_filter=Figures.Growth"};
    if (brief) arguments.emplace_back("--brief");
    Child::Relay("benchmark", arguments, std::string(kThreadCachesOff));
    return;
  }
  constexpr int kChangesToARound = 20;
  constexpr double kHeapNoise = 0.25;  // MiB: the driver's and the mixer's buffers come and go
  const auto round = [this] {
    for (int change = 0; change < Many(kChangesToARound); ++change) {
      change < Many(kChangesToARound) / 2 ? Previous() : Next();
    }
    GoHome();
    Continue();
    Wait(1);
  };
  const auto count = [] {
    const auto heap = mallinfo2();
    return std::map<std::string, double>{
        {"objects", Object::LiveCount()},
        {"listeners", ListenerBase::LiveCount()},
        {"textures", Texture::LiveCount()},
        {"scenes", SceneManager::SceneCount()},
        {"MiB", static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20)}};
  };

  hurried = true;
  OpenNewest(kFullestLevel);
  round();  // all that is made once and kept
  const auto before = count();
  for (int i = 0; i < Many(200 / kChangesToARound, 1); ++i) round();
  for (const auto& [unit, after] : count()) {
    Report(fmt::format("growth in level changes, from {:.0f}", before.at(unit)),
           after - before.at(unit), unit, unit == "MiB" ? kHeapNoise : 0);
  }
}

}  // namespace
}  // namespace tl
