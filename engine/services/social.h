#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/listener.h"

namespace tl {

struct LocalUser {
  bool authenticated = false;
  std::string userName;
};

/// Sign-in and leaderboards. This class is the local service: signing in always succeeds, and each
/// board's best score is kept for the run. A host with a real one provides a subclass as a
/// `Device`.
class Social {
 public:
  static Social& Active();
  virtual ~Social() = default;

  LocalUser localUser;

  /// The callbacks are told whether it succeeded.
  virtual void Authenticate(Listener<bool> done);
  virtual void ReportScore(std::int64_t score, const std::string& board, Listener<bool> done);
  virtual void ShowLeaderboardUI();

 private:
  std::map<std::string, std::int64_t> bestScores_;
};

}  // namespace tl
