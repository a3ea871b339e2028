#include "engine/services/json_utility.h"
#include "regulation/anti_addiction_prefs.h"
#include "regulation/identity/id_card_validator.h"
#include "regulation/identity/real_name_service.h"
#include "regulation/rules/player_identity.h"
#include "tests/fuzz/fuzz_run.h"
#include "tests/fuzz/fuzz_targets.h"

namespace tl::fuzz {

/// What the real-name service answers, read and acted on as the real-name window does: a number
/// that the service confirms becomes the stored birth date, and from that the player's age.
void ReadVerificationAnswer(std::string_view input) {
  FuzzRun run;
  const std::optional<RealNameResponse> response = RealNameResponse::Read(input);
  if (!response) return;

  const std::optional<RealNameResponse> again =
      RealNameResponse::Read(JsonUtility::ToJson(*response));
  Require(again && again->code == response->code && again->idNumber == response->idNumber &&
              again->matched == response->matched,
          "an answer reads the same once written");
  if (!response->IsVerified()) return;

  AntiAddictionPrefs::BirthDate.Set(IdCardValidator::BirthDateFromId(response->idNumber));
  const int age = PlayerIdentity::CurrentAge();
  Require(PlayerIdentity::HasIdentity(), "a verified player has an identity");
  Require(age == PlayerIdentity::kUnknownAge ||
              AntiAddictionPrefs::BirthDate.Get() != IdCardValidator::kDefaultBirthDate,
          "only a number with a date gives an age");
  Require(!PlayerIdentity::IsAdult() || age >= 18, "an adult is eighteen or more");
}

}  // namespace tl::fuzz
