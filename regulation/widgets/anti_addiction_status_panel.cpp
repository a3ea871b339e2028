/*
 * Shows the regulation's state as text and lets a tester start it, book a trial purchase or reset
 * it. The panel keeps no copy of the state: Refresh() reads the figures from the
 * AntiAddictionManager instance. It runs once at the start, after a purchase or a reset, and
 * otherwise at intervals of frames.
 */
#include "regulation/widgets/anti_addiction_status_panel.h"

#include <fmt/core.h>

#include "engine/core/describe.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "regulation/anti_addiction_manager.h"
#include "regulation/widgets/floating_notice.h"

namespace tl {
namespace {

// Building the text anew in every frame would be waste; at 60 frames a second this comes to about
// 1.7 seconds.
constexpr int kFramesPerRefresh = 100;

const char* YesOrNo(bool flag) { return flag ? "是" : "否"; }

// Shows whole yuan only: 1999 fen come out as 19.
std::string Yuan(int fen) { return fmt::format("{}元", fen / kFenPerYuan); }

// A limit of 0 is a real one and shows as 0元.
std::string Limit(int fen) { return fen < 0 ? "不限" : Yuan(fen); }

}  // namespace

REGISTER_TYPE(AntiAddictionStatusPanel, MonoBehaviour);

void AntiAddictionStatusPanel::Describe(Type<AntiAddictionStatusPanel>& type) {
  type.Field("amountInput", &AntiAddictionStatusPanel::amountInput)
      .Field("stateText", &AntiAddictionStatusPanel::stateText)
      .Method("Begin", &AntiAddictionStatusPanel::Begin)
      .Method("TestPurchase", &AntiAddictionStatusPanel::TestPurchase)
      .Method("ResetAll", &AntiAddictionStatusPanel::ResetAll);
}

void AntiAddictionStatusPanel::Start() {
  Begin();
  Refresh();
}

void AntiAddictionStatusPanel::Update() {
  if (Time::FrameCount() % kFramesPerRefresh == 0) Refresh();
}

void AntiAddictionStatusPanel::Begin() { AntiAddictionManager::Instance()->Begin(); }

void AntiAddictionStatusPanel::TestPurchase() {
  // Text that is no number becomes 0, an amount that AddSpent() does not book.
  const int amount = TryParseInt(amountInput->text).value_or(0);
  if (!AntiAddictionManager::Instance()->CanRecharge(amount)) return;
  AntiAddictionManager::AddSpent(amount);
  FloatingNotice::Show(fmt::format("测试充值成功：{}分", amount));
  Refresh();
}

void AntiAddictionStatusPanel::ResetAll() {
  AntiAddictionManager::ResetAll();
  Refresh();
}

void AntiAddictionStatusPanel::Refresh() {
  const AntiAddictionManager& manager = *AntiAddictionManager::Instance();
  // An unknown age shows as -1, and an adult's time limit as 0. The month's remainder goes through
  // Limit() because it is -1 when there is no limit.
  stateText->text = fmt::format(
      "已启动：{}\n"
      "已有身份：{}\n"
      "游客：{}\n"
      "年龄：{}　成年：{}\n"
      "节假日：{}\n"
      "在可玩时段之外：{}\n"
      "已玩：{}分钟　时限：{}分钟\n"
      "单次限额：{}　每月限额：{}\n"
      "本月已充：{}　本月剩余：{}",
      YesOrNo(manager.IsStarted()), YesOrNo(manager.HasIdentity()), YesOrNo(manager.IsGuest()),
      manager.CurrentAge(), YesOrNo(manager.IsAdult()), YesOrNo(manager.IsHoliday()),
      YesOrNo(manager.IsOutsidePlayHours()), manager.PlayedMinutes(), manager.LimitMinutes(),
      Limit(manager.PerChargeLimit()), Limit(manager.PerMonthLimit()),
      Yuan(manager.SpentThisMonth()), Limit(manager.RemainingMonthly()));
}

}  // namespace tl
