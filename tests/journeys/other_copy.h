#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "engine/core/application.h"

namespace tl {

/// Wins the level as its board does, with card 2 on its front or its back, through the progress
/// alone, and saves it.
void WinAsTheBoardDoes(int index, bool flipped);

/// Another copy of the game over the same data folder, in a process of its own. It plays through
/// the progress alone and steps no frame, so it never hears of what this copy saves: all that it
/// knows of that comes from the store as it saves. Made before the game here starts, it loads
/// what is stored by then.
class OtherCopy {
 public:
  OtherCopy(const std::string& dataFolder, RuntimePlatform platform);
  /// Quits it, which saves what it has not yet kept.
  ~OtherCopy();

  void Win(int index, bool flipped) { Ask(WinOrder(index, flipped)); }
  void NewGame() { Ask('n'); }
  /// Takes in what is stored by now, as when it hears of a change.
  void TakeIn() { Ask('t'); }

  /// Has it win, or begin a new game where `index` is none, and holds it in that save just before
  /// its `write`th write of a file, if it gets so far, while `meanwhile` runs here. A moment into
  /// that, it goes on.
  void WinWhile(int index, int write, const std::function<void()>& meanwhile);
  void NewGameWhile(int write, const std::function<void()>& meanwhile);

 private:
  static char WinOrder(int index, bool flipped);
  void Ask(char what);
  void Paused(char what, int write, const std::function<void()>& meanwhile);
  [[noreturn]] static void Serve(const std::string& dataFolder, RuntimePlatform platform, int in,
                                 int out);

  pid_t child_ = -1;
  int to_ = -1, from_ = -1;
};

}  // namespace tl
