/*
 * Shows one notice, chosen by a NoticeMode, and acts on that mode when the notice closes. Open
 * hands the mode to the window manager as an argument, OnOpening unpacks it into currentArgs, and
 * Refresh turns it into text. The texts come from the settings, some with limits or hours filled
 * in, except for the two on spending, which are built here from the current age band. OnClosed
 * reads the mode from currentArgs again, so that must still describe the notice that was shown.
 */
#include "regulation/windows/anti_addiction_notice_window.h"

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/services/composite_format.h"
#include "engine/ui/text.h"
#include "framework/windows/window_manager.h"
#include "regulation/anti_addiction_manager.h"

namespace tl {
namespace {

std::string SpendingText(LimitKind kind) {
  const auto band = SpendingRules::CurrentBand();
  // With no band there is no rule to quote, and the message stays empty.
  if (!band) return {};
  const bool perCharge = kind == LimitKind::PerCharge;
  // Limits are kept in fen and quoted in whole yuan, so 5000 fen reads as 50. A result of 0
  // selects the sentence that says these users cannot charge at all.
  const int yuan = (perCharge ? band->perChargeFen : band->perMonthFen) / kFenPerYuan;
  const std::string ages = AntiAddictionNoticeWindow::AgeRangeText(band->minAge, band->maxAge);
  const std::string rule =
      yuan > 0 ? fmt::format("{}的用户，\n{}充值金额{}不得超过{}元", ages,
                             perCharge ? "单次" : "每月", perCharge ? "" : "累计", yuan)
               : fmt::format("{}的用户不能充值", ages);
  return fmt::format("本次充值未能完成。\n根据国家防沉迷规定，\n{}。", rule);
}

std::string TextFor(NoticeMode mode) {
  const AssetRef<AntiSetting> setting = AntiSetting::Instance();
  const auto withLimit = [](const std::string& format) {
    return FormatComposite(format, AntiAddictionManager::Instance()->LimitMinutes());
  };
  const auto withHours = [&setting](const std::string& format) {
    return FormatComposite(format, setting->playStartHour, setting->playEndHour);
  };
  switch (mode) {
    case NoticeMode::Reminder:
      return setting->hasPaidContent ? setting->reminderPaid : setting->reminderFree;
    case NoticeMode::PlayTimeOver:
      return withLimit(setting->playTimeOverText);
    case NoticeMode::OutsidePlayHours:
      return withHours(setting->dailyLimitText);
    case NoticeMode::MinorVerified:
      return withHours(setting->minorVerifiedText);
    case NoticeMode::PerChargeLimit:
      return SpendingText(LimitKind::PerCharge);
    case NoticeMode::MonthlyLimit:
      return SpendingText(LimitKind::PerMonth);
    case NoticeMode::GuestReminder:
      return withLimit(setting->guestReminderText);
  }
  // The switch has no default, so a compiler that warns of unhandled enumerators will point out a
  // new mode that is not dealt with above. A value outside the enum gets an empty text.
  return {};
}

}  // namespace

REGISTER_TYPE(AntiAddictionNoticeWindow, RuvoWindow);

void AntiAddictionNoticeWindow::Describe(Type<AntiAddictionNoticeWindow>& type) {
  type.Field("messageText", &AntiAddictionNoticeWindow::messageText);
}

bool AntiAddictionNoticeWindow::Open(NoticeMode mode) {
  if (WindowManager::IsWindowOpen(WindowId::Notice)) return false;
  WindowManager::OpenWindow(WindowId::Notice, false, {NoticeArgs{mode}});
  return true;
}

std::string AntiAddictionNoticeWindow::AgeRangeText(int minAge, int maxAge) {
  // Ages 0 and 8 give "under 8" alone, while 8 and 16 give "8 or over and under 16".
  return minAge <= 0 ? fmt::format("未满{}周岁", maxAge)
                     : fmt::format("{}周岁以上未满{}周岁", minAge, maxAge);
}

void AntiAddictionNoticeWindow::OnOpening(const PanelArgs& args) {
  RuvoWindow::OnOpening(args);
  if (!args.empty()) {
    // Cast through a pointer, an argument of another type gives null instead of an exception, and
    // the notice falls back to the default mode, Reminder.
    const NoticeArgs* given = std::any_cast<NoticeArgs>(&args.front());
    currentArgs = given ? *given : NoticeArgs{};
  }
  Refresh();
}

void AntiAddictionNoticeWindow::Refresh() { messageText->text = TextFor(currentArgs.mode); }

void AntiAddictionNoticeWindow::OnClosed() {
  RuvoWindow::OnClosed();
  const NoticeMode mode = currentArgs.mode;
  // Three modes have a consequence; closing a notice of another mode just lets the game go on.
  if (mode == NoticeMode::Reminder) {
    AntiAddictionManager::OpenRealNameIfNeeded();
  } else if (mode == NoticeMode::PlayTimeOver || mode == NoticeMode::OutsidePlayHours) {
    Application::Quit();
    Debug::Log("regulation: quitting after the notice {}", NameOf(mode));
  }
}

}  // namespace tl
