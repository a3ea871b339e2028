#pragma once

#include <string>

#include "engine/core/named_enum.h"
#include "framework/windows/ruvo_window.h"

namespace tl {

class Text;

NAMED_ENUM(NoticeMode, Reminder, PlayTimeOver, OutsidePlayHours, MinorVerified, PerChargeLimit,
           MonthlyLimit, GuestReminder);

/// What the notice window is opened with.
struct NoticeArgs {
  NoticeMode mode = NoticeMode::Reminder;
};

/// Tells the player of a rule. Closing the reminder leads on to the real-name window; closing a
/// notice that play must end quits the game.
class AntiAddictionNoticeWindow : public RuvoWindow {
 public:
  Ref<Text> messageText;
  NoticeArgs currentArgs;  // kept when the window is opened with no arguments

  /// False when a notice is open already; that one stays as it is.
  static bool Open(NoticeMode mode);
  /// The ages from `minAge` up to, but without, `maxAge`.
  static std::string AgeRangeText(int minAge, int maxAge);

  void Refresh();

  static void Describe(Type<AntiAddictionNoticeWindow>& type);

 protected:
  void OnOpening(const PanelArgs& args) override;
  void OnClosed() override;
};

}  // namespace tl
