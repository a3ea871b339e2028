#pragma once

#include <span>
#include <string_view>

/// The entries of the fuzz targets. Each feeds one input to the code that takes that kind of data
/// from outside, as the game does, and throws `Finding` when a promise of that code is broken. The
/// fuzzer calls them, and so does the test that replays the inputs kept in tests/fuzz/inputs/.
namespace tl::fuzz {

void ReadLevelText(std::string_view input);
void ReadCsvTable(std::string_view input);
void ReadKeyValues(std::string_view input);
void ReadStoredSettings(std::string_view input);
void ReadProgressRecords(std::string_view input);
void ReadVerificationAnswer(std::string_view input);
void CheckIdentityNumber(std::string_view input);
void LayOutTextInABox(std::string_view input);

struct Target {
  std::string_view name;  // of its folders of seeds and kept inputs
  void (*entry)(std::string_view input);
};

inline constexpr Target kTargets[] = {
    {"level_text", &ReadLevelText},
    {"csv_table", &ReadCsvTable},
    {"key_values", &ReadKeyValues},
    {"stored_settings", &ReadStoredSettings},
    {"progress_records", &ReadProgressRecords},
    {"verification_answer", &ReadVerificationAnswer},
    {"identity_number", &CheckIdentityNumber},
    {"text_layout", &LayOutTextInABox},
};

}  // namespace tl::fuzz
