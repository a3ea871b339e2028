#pragma once

#include <functional>

#include "game/board/cell_array.h"
#include "tests/support/engine_test.h"

namespace tl {

class CardVisual;

/// Someone who plays the shipped game with the pointer alone. A step that a person could not take,
/// such as a tap on a covered button, throws.
class Player : public EngineTest {
 protected:
  struct Move {
    int card;
    std::string steps;
  };

  /// Nothing runs until `Launch`, so that a test can first set the profile and the calendar.
  void SetUp() override {}

  /// Starts the game, quitting it first if it runs, and waits for the main page.
  void Launch();

  using EngineTest::Tap;
  /// Waits until the object of that name is on top, taps it, and lets the answer begin.
  void Tap(const std::string& name);
  /// Whether a tap in the middle of such an object would reach it.
  bool CanTap(const std::string& name);
  /// Throws after ten seconds of play.
  void WaitUntil(const std::function<bool()>& condition, const std::string& what);

  /// These end on a board that is ready for input.
  void NewGame();
  void Continue();
  void OpenLevel(int index);
  void Next();
  void Previous();
  void Restart();
  void WaitForBoard();
  /// Ends on the main page.
  void GoHome();

  /// `steps` are letters: L, R, U, D, one cell each.
  void DragCard(int id, const std::string& steps);
  /// Plays the level's stored solution, and waits for the thread to reach the exit.
  void Solve();
  /// Waits for a flip that the tap may start.
  void TapCard(int id);

  /// Stores progress as if so many levels had been won, and launches again.
  void Unlock(int levels);

  static int Level();
  static CellArray Cells();
  static bool IsSolved();
  static std::vector<Move> Solution();
  static Ref<CardVisual> Picture(int id);
  static Vector2 PointOnCard(int id);
  static Vector2 PointAt(Vector2 world);
  /// How far the pointer goes for one of those letters.
  static Vector2 CellStep(char letter);

  /// An object of that name that a tap in its middle would reach, if there is one.
  static Ref<GameObject> Tappable(const std::string& name);
};

}  // namespace tl
