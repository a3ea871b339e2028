#pragma once

#include "bench/child.h"
#include "bench/meters.h"
#include "platform/desktop/desktop_devices.h"
#include "platform/gles/gles_device.h"
#include "platform/sdl/sdl_window.h"
#include "tests/journeys/player.h"

namespace tl {

/// A player of the real game, with its drawing, sound and files, whose every frame is timed. A
/// figure that misses its target is printed as a miss, and fails nothing.
class Bench : public Player {
 public:
  /// Only a little of each measurement, to show that it still runs.
  static inline bool brief = false;

  Bench();

 protected:
  struct Timing {
    double median, worst;  // milliseconds
  };

  ~Bench() override { run.reset(); }
  void ProvideDevices() override;
  void Frame() override;

  /// So many in a full run, and `few` in a brief one.
  static int Many(int count, int few = 2) { return brief ? few : count; }
  static Floor MeasureFloor() { return Floor::Measure(Many(120)); }

  /// Of the frames that `play` takes.
  Timing Time(const std::function<void()>& play);

  /// Prints a row of the table.
  static void Report(std::string_view figure, double value, std::string_view unit, double limit);
  static void ReportAgainst(std::string_view figure, double value, std::string_view unit,
                            double floor, double times);

  void SetDrawing(bool on) { device_.suspended = !on; }

  /// While set, frames follow at once and each is a long step of the game's time.
  bool hurried = brief;

 private:
  DesktopDevices machine_{folder + "/data", false, RuntimePlatform::Desktop};
  SdlWindow window_{
      {.title = "benchmark", .width = kBenchWidth, .height = kBenchHeight, .verticalSync = false}};
  GlesDevice device_;
  Pacer pacer_;
  std::vector<double>* frames_ = nullptr;  // while they are being timed
};

}  // namespace tl
