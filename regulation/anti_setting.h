#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/assets/scriptable_object.h"
#include "framework/windows/window_id.h"

namespace tl {

class Font;

/// What players of some ages may spend, in fen (1/100 yuan). A negative limit is no limit.
struct RechargeLimitBand {
  int minAge = 0;
  int maxAge = 0;  // the first age that no longer belongs
  int perChargeFen = 0;
  int perMonthFen = 0;

  static void Describe(Type<RechargeLimitBand>& type);
};

struct RechargeSettings {
  std::vector<RechargeLimitBand> bands;  // the first that fits an age counts

  static void Describe(Type<RechargeSettings>& type);
};

/// All that a publisher sets of the play-time regulation. See docs/regulation.md.
class AntiSetting : public ScriptableObject {
 public:
  bool enableRegulation = true;
  bool showPrivacy = true;
  bool guestModeSupported = false;
  std::string projectName;  // as the real-name service knows the game
  bool hasPaidContent = false;
  int ageRatingIndex = 0;
  std::string ageRatingText;
  RechargeSettings rechargeSettings;
  std::string holidayServiceUrl;
  std::string realNameServiceUrl;
  AssetRef<Font> textFont;

  /// These five only fill texts. No rule reads them.
  int workdayMinutes = 90;
  int holidayMinutes = 180;
  int guestMinutes = 60;
  int playStartHour = 20;
  int playEndHour = 21;

  std::string reminderPaid;
  std::string reminderFree;
  std::string guestReminderText;  // {0}: the limit in minutes
  std::string playTimeOverText;   // likewise
  std::string dailyLimitText;     // {0}, {1}: the hours at which play starts and ends
  std::string minorVerifiedText;  // likewise
  std::string playedTimeText;     // {0}: minutes played, {1}: the limit
  std::string verifiedText = "实名认证成功";
  std::string guestVerifiedText = "认证处理中，已为您开启游客模式";
  std::string guestLoginText = "已进入游客模式";

  /// None, with an error in the log, while the asset is missing.
  static AssetRef<AntiSetting> Instance();
  static bool UsePrimaryLayout() { return true; }
  static WindowId MainPageId();

  static void Describe(Type<AntiSetting>& type);
};

}  // namespace tl
