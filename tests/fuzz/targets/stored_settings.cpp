/*
 * Puts the input in place of the settings file, reads everything that a launch draws from it,
 * saves, relaunches and reads again; the two readings must be equal. In between, the first reading
 * is checked against its ranges, and the files are searched for a copy of an input that is no JSON
 * object. The save has to follow the first reading and the relaunch the save, or the second
 * reading would not show what was stored.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/node.h"
#include "engine/services/player_prefs.h"
#include "framework/audio/volume_settings.h"
#include "framework/storage/save_store.h"
#include "framework/text/game_settings.h"
#include "framework/text/text_tables.h"
#include "game/board/progress_data.h"
#include "regulation/anti_addiction_prefs.h"
#include "regulation/rules/play_time_rules.h"
#include "regulation/rules/player_identity.h"
#include "regulation/rules/spending_rules.h"
#include "tests/fuzz/fuzz_run.h"
#include "tests/fuzz/fuzz_targets.h"

namespace tl::fuzz {
namespace {

/// All that a launch reads from the settings file, as the game reads it.
struct Reading {
  LanguageId language;
  std::string textSetting;
  float soundVolume, musicVolume;
  int unlocked;
  bool guest, identified;
  int age, playedSeconds, remainingSeconds, spent;
  // These have defaults because ReadAll leaves them out of its initializer list and assigns them
  // later.
  int playedMinutes = 0, remainingMinutes = 0, chargeLimit = 0, remainingMonthly = 0;
  bool outsideHours = false;

  // The volumes are compared exactly, and a NaN would not even equal itself.
  bool operator==(const Reading&) const = default;
};

Reading ReadAll() {
  GameSettings::Init();
  TextTables::Init();
  // Values go to fields by position; the zeros hold the places of unlocked, playedSeconds,
  // remainingSeconds and spent, which are read further down.
  Reading reading{GameSettings::CurrentLanguage(),
                  GameSettings::GetTextSetting(),
                  VolumeSettings::GetSoundVolume(),
                  VolumeSettings::GetMusicVolume(),
                  0,
                  PlayerIdentity::IsGuest(),
                  PlayerIdentity::HasIdentity(),
                  PlayerIdentity::CurrentAge(),
                  0,
                  0,
                  0};
  // The loop below stops at the first closed level: with 1 to 3 open and 4 closed, unlocked is 3.
  // Level 0 is not asked about.
  ProgressData& progress = ProgressData::Instance();
  while (progress.IsUnlocked(reading.unlocked + 1)) ++reading.unlocked;
  // Runs before the play time is read, as CheckMonth does before the spending, so whatever these
  // checks change is already part of the first reading and of the save.
  PlayTimeRules::NewDayCheck();
  reading.playedSeconds = PlayTimeRules::PlayedSeconds();
  const PlayTimeRules rules;
  reading.remainingSeconds = rules.RemainingSeconds();
  reading.playedMinutes = PlayTimeRules::PlayedMinutes();
  reading.remainingMinutes = rules.RemainingMinutes();
  reading.outsideHours = rules.IsOutsidePlayHours();
  SpendingRules::CheckMonth();
  reading.spent = SpendingRules::SpentThisMonth();
  reading.chargeLimit = SpendingRules::PerChargeLimit();
  reading.remainingMonthly = SpendingRules::RemainingMonthly();
  return reading;
}

// The try block spans the whole function, so text that does not parse gives false, just as a valid
// array or number does.
bool IsObject(std::string_view text) try {
  return ParseJson(text).IsMap();
} catch (const DataError&) {
  return false;
}

}  // namespace

/// The settings file as a launch finds it: the language, the volumes, the progress and what the
/// regulation remembers. Whatever it holds, what is read stays the same over a save and a relaunch,
/// and a damaged file is kept aside.
void ReadStoredSettings(std::string_view input) {
  FuzzRun run;
  run.files.files[PlayerPrefs::kFile] = std::string(input);
  const Reading first = ReadAll();
  Require(TextTables::Languages().contains(std::to_string(static_cast<int>(first.language))),
          "the language is one of the list");
  Require(std::isfinite(first.soundVolume) && first.soundVolume >= 0 &&
              std::isfinite(first.musicVolume) && first.musicVolume >= 0,
          "the volumes are numbers, and not negative");
  Require(first.remainingSeconds >= 0 && first.remainingMinutes >= 0 &&
              (first.remainingMonthly >= 0 || first.remainingMonthly == SpendingRules::kUnlimited),
          "what remains is not negative");
  Require(first.unlocked >= 0 && first.unlocked <= ProgressData::levelCount,
          "the unlocked level is a level");

  SaveStore::Save();
  // Looks for the content under any name but that of the settings file, which the save may have
  // rewritten by now.
  const bool keptAside = std::ranges::any_of(run.files.files, [&](const auto& file) {
    return file.first != PlayerPrefs::kFile && file.second == input;
  });
  Require(keptAside || IsObject(input), "a file that is no JSON object is kept aside");
  run.Relaunch();
  Require(ReadAll() == first, "a relaunch reads what was read and saved before");
}

}  // namespace tl::fuzz
