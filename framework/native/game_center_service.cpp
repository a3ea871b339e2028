/*
 * Passes sign-in, score reports and the leaderboard screen to the active `Social` service. The two
 * listeners are statics and not members, so they do not depend on the component that made the
 * call. Scores and the leaderboard first go through `CheckSignedIn`.
 */
#include "framework/native/game_center_service.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/core/static.h"
#include "engine/services/social.h"

namespace tl {
namespace {

Static<GameCenterService::AuthenticatedHandler> authenticated;
Static<Listener<bool>> scoreReported;

}  // namespace

REGISTER_TYPE(GameCenterService, MonoBehaviour);

void GameCenterService::Describe(Type<GameCenterService>& type) {
  type.Method("ShowLeaderboard", &GameCenterService::ShowLeaderboard);
}

bool GameCenterService::IsAuthenticated() const { return Social::Active().localUser.authenticated; }

void GameCenterService::Authenticate(AuthenticatedHandler callback) {
  *authenticated = std::move(callback);
  // The lambda captures nothing and reads `authenticated` when the answer comes. If a second call
  // replaces the callback before the first is answered, both answers go to the second.
  Social::Active().Authenticate(
      [](bool success) { (*authenticated)(success, Social::Active().localUser.userName); });
}

void GameCenterService::ReportScore(std::int64_t score, const std::string& leaderboardId) {
  if (!CheckSignedIn()) return;
  // Made at the first report and then shared by the later ones, since it depends on neither the
  // score nor the leaderboard.
  if (!*scoreReported) {
    *scoreReported = [](bool success) {
      Debug::Log("Score reported: {}", success ? "True" : "False");
    };
  }
  Social::Active().ReportScore(score, leaderboardId, *scoreReported);
}

void GameCenterService::ShowLeaderboard(const std::string& leaderboardId) {
  // An id that is not empty shows nothing, even to a signed-in player.
  if (CheckSignedIn() && leaderboardId.empty()) Social::Active().ShowLeaderboardUI();
}

bool GameCenterService::CheckSignedIn() const {
  if (!IsAuthenticated()) Debug::Log("The player is not signed in");
  return IsAuthenticated();
}

}  // namespace tl
