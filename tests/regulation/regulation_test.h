#pragma once

#include "engine/services/date_time.h"
#include "regulation/anti_addiction_manager.h"
#include "regulation/anti_addiction_prefs.h"
#include "tests/support/engine_test.h"

namespace tl {

namespace Prefs = AntiAddictionPrefs;

/// The regulation's shipped settings and windows on an empty canvas, on a Chinese phone. The
/// calendar starts on Wednesday 2026-06-03 at noon.
class RegulationTest : public EngineTest {
 protected:
  static constexpr char kAdult[] = "1990-01-01";
  static constexpr char kChild[] = "2014-03-15";

  void SetUp() override { Restart(); }

  /// A new run, in which the regulation has not begun.
  void Restart();
  /// Starts it if required, and waits until the first check's windows have opened.
  void Begin();
  void SetNow(const DateTime& now) { clock.SetLocalMicroseconds(now.LocalMicroseconds()); }
  void TapOn(const std::string& name);
  /// Closes the open notice and gives its text; empty when none is open.
  std::string TakeNotice();
  std::string LastWarning() const { return log.warnings.empty() ? "" : log.warnings.back(); }

  static AntiAddictionManager& Manager() { return *AntiAddictionManager::Instance(); }
  static AntiSetting& Setting() { return *AntiSetting::Instance(); }
  /// The texts of the floating notices, joined.
  static std::string Floating();
};

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != text.npos;
}

}  // namespace tl
