#pragma once

#include <cstdint>

#include "engine/core/listener.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

/// Sign-in, scores and the leaderboard screen, through `Social`. While the player is signed out,
/// the other calls only write a line in the log.
class GameCenterService : public MonoBehaviour {
 public:
  /// Whether it succeeded, and the player's name.
  using AuthenticatedHandler = Listener<bool, const std::string&>;

  bool IsAuthenticated() const;
  /// Only the latest callback is kept.
  void Authenticate(AuthenticatedHandler callback);
  void ReportScore(std::int64_t score, const std::string& leaderboardId);
  /// Only the standard screen can be shown, and the empty id asks for it.
  void ShowLeaderboard(const std::string& leaderboardId);

  /// The game has no achievements.
  bool HasAchievements() const { return false; }
  void ReportAchievement() {}
  void ShowAchievements() {}

  static void Describe(Type<GameCenterService>& type);

 private:
  bool CheckSignedIn() const;
};

}  // namespace tl
