/*
 * Loads the regulation's settings asset on demand and describes its fields to the engine. The
 * first successful call of Instance() keeps the asset in a static that later calls return, so the
 * rules, the texts and the test commands read the same values. The Describe functions pair a name
 * with a member and attach labels, and the one for AntiSetting ends by adding the testers'
 * commands.
 */
#include "regulation/anti_setting.h"

#include "engine/assets/resources.h"
#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/text/font.h"
#include "framework/app/app_manager.h"
#include "regulation/test_commands.h"

namespace tl {
namespace {

constexpr char kPath[] = "regulation/AntiSetting";
constexpr int kTextLines = 3;

Static<AssetRef<AntiSetting>> instance;

}  // namespace

REGISTER_TYPE(AntiSetting, ScriptableObject);

void RechargeLimitBand::Describe(Type<RechargeLimitBand>& type) {
  // minAge belongs to the band and maxAge does not: 8 and 16 cover the ages 8 to 15.
  type.Field("minAge", &RechargeLimitBand::minAge).Field("maxAge", &RechargeLimitBand::maxAge);
  // Both limits are in fen, so 6 yuan are entered as 600. A limit of 0 allows no purchase, while a
  // negative one lifts the limit.
  type.Field("perChargeFen", &RechargeLimitBand::perChargeFen).Tooltip("每次限制充值(分)");
  type.Field("perMonthFen", &RechargeLimitBand::perMonthFen).Tooltip("每月限制充值(分)");
}

void RechargeSettings::Describe(Type<RechargeSettings>& type) {
  type.Field("bands", &RechargeSettings::bands);
}

void AntiSetting::Describe(Type<AntiSetting>& type) {
  using S = AntiSetting;
  // Adds a string member as a box of kTextLines lines and hands back the type, so that a Header or
  // Hidden chained to the call applies to the field just added.
  const auto text = [&type](const char* name, std::string S::*member) -> Type<S>& {
    return type.Field(name, member).Multiline(kTextLines);
  };
  type.Menu("Ruvo/Anti Setting");
  type.Field("enableRegulation", &S::enableRegulation).Tooltip("开启防沉迷系统");
  type.Field("showPrivacy", &S::showPrivacy).Tooltip("是否显示隐私协议");
  type.Field("guestModeSupported", &S::guestModeSupported).Tooltip("是否支持游客模式");
  type.Field("projectName", &S::projectName).Header("实名制对应项目名");
  type.Field("hasPaidContent", &S::hasPaidContent).Header("是否有付费内容");
  type.Field("ageRatingIndex", &S::ageRatingIndex).Header("适龄内容");
  text("ageRatingText", &S::ageRatingText);
  type.Field("rechargeSettings", &S::rechargeSettings).Header("内购设置");
  type.Field("holidayServiceUrl", &S::holidayServiceUrl).Header("请求访问是否节假日接口地址");
  type.Field("realNameServiceUrl", &S::realNameServiceUrl).Header("实名制接口地址");
  type.Field("textFont", &S::textFont).Header("文本字体文件");
  // Hidden fields stay described, and LimitSeconds() still goes by these three.
  type.Field("workdayMinutes", &S::workdayMinutes).Header("工作日限制时间(分钟)").Hidden();
  type.Field("holidayMinutes", &S::holidayMinutes).Header("节假日限制时间(分钟)").Hidden();
  type.Field("guestMinutes", &S::guestMinutes).Header("游客模式限制时间(分钟)").Hidden();
  type.Field("playStartHour", &S::playStartHour).Header("可玩时间");
  type.Field("playEndHour", &S::playEndHour).Header("可玩时间");
  text("reminderPaid", &S::reminderPaid).Header("温馨提示文本(有内购)");
  text("reminderFree", &S::reminderFree).Header("温馨提示文本(无内购)");
  text("guestReminderText", &S::guestReminderText).Header("温馨提示文本(游客模式)").Hidden();
  text("playTimeOverText", &S::playTimeOverText).Header("游玩时间结束提示文本").Hidden();
  text("dailyLimitText", &S::dailyLimitText).Header("每天限制时间提示文本");
  text("minorVerifiedText", &S::minorVerifiedText).Header("未成年人认证成功文本");
  text("playedTimeText", &S::playedTimeText).Header("已游玩时间文本");
  text("verifiedText", &S::verifiedText).Header("认证成功文本");
  text("guestVerifiedText", &S::guestVerifiedText).Header("游客模式认证成功文本");
  text("guestLoginText", &S::guestLoginText).Header("游客模式登录文本");
  DescribeTestCommands(type);
}

AssetRef<AntiSetting> AntiSetting::Instance() {
  // A failed load leaves the static empty, so the next call tries again and logs again.
  if (!*instance) *instance = Resources::Load<AntiSetting>(kPath);
  if (!*instance) Debug::LogError("the regulation's settings '{}' cannot be loaded", kPath);
  return *instance;
}

WindowId AntiSetting::MainPageId() { return AppManager::Instance()->mainPageId; }

}  // namespace tl
