/*
 * Keeps the sign-in and the best scores in memory and shows the scores as one alert. Active hands
 * out the Social device when there is one and a local object otherwise.
 */
#include "engine/services/social.h"

#include <fmt/core.h>

#include "engine/core/device.h"
#include "engine/services/alert_view.h"

namespace tl {
namespace {

Static<Social> local;

}  // namespace

Social& Social::Active() {
  Social* provided = Device<Social>::Find();
  return provided ? *provided : *local;
}

void Social::Authenticate(Listener<bool> done) {
  localUser = {true, "Player"};
  done(true);
}

void Social::ReportScore(std::int64_t score, const std::string& board, Listener<bool> done) {
  if (localUser.authenticated) {
    // The first score makes the entry, so even a negative one counts; after 50, a score of 30
    // leaves 50 standing.
    std::int64_t& best = bestScores_.try_emplace(board, score).first->second;
    best = std::max(best, score);
  }
  done(localUser.authenticated);
}

void Social::ShowLeaderboardUI() {
  UIAlertView screen{.title = "Leaderboards", .buttons = {"OK"}};
  for (const auto& [board, score] : bestScores_) {
    screen.message += fmt::format("{}: {}\n", board, score);
  }
  UIAlertView::Show(std::move(screen));
}

}  // namespace tl
