#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/mono_behaviour.h"
#include "game/board/entrance.h"
#include "game/board/level_grid.h"
#include "game/board/level_record.h"

namespace tl {

class BoardBuilder;
class BoardInput;
class BoardInputBase;
class CameraCentering;
class CoroutineHost;
class LevelMusic;
class PathLineDrawer;
class SoundPlayer;
class YearLabel;

/// The board of one level: it loads the level, tests for a win after every drop, saves the result,
/// and leads on to another level. Two exist while boards slide.
class LevelController : public MonoBehaviour {
 public:
  /// At the end of every set-up, also of one whose level could not be loaded.
  Event<> LevelBuilt;

  Ref<CameraCentering> cameraCentering;
  Ref<BoardBuilder> builder;
  Ref<CoroutineHost> markerHost;
  Ref<BoardInputBase> input;
  Ref<YearLabel> yearLabel, nextYearLabel;
  Ref<LevelMusic> levelMusic;
  Ref<PathLineDrawer> lineDrawer;
  Ref<SoundPlayer> winSound;
  Ref<GameObject> endWindow;  // when set, the last level leads to the story and not to the menu
  Ref<GameObject> handPrefab, goalMarker, guidePrefab;

  /// The board that woke last.
  static Ref<LevelController> Current();
  static Ref<Card> FindCard(int id);
  static void LoadMenu();

  int LevelIndex() const { return levelIndex; }
  int LevelCount() const { return levelCount; }
  /// Without cells when the level could not be loaded.
  const std::shared_ptr<LevelGrid>& Grid() const { return grid; }
  bool IsSolved() const { return solved; }
  void SetSolved(bool value) { solved = value; }

  /// A solved level comes back as it was saved, unless it is being restarted.
  void SetupLevel(Entrance entrance, bool restarting);
  void ClearBoard();
  /// While boards slide, the flow manager keeps it for the board that arrives.
  void Restart();

  void NextLevel() { ChangeLevel(1); }
  void PreviousLevel() { ChangeLevel(-1); }
  /// It checks no lock.
  void ChangeLevel(int direction);

  /// Starts the win or shows the hint. True when the level is solved.
  bool CheckWin();
  void CheckWinIfSolved();

  void EnableInput();
  void DisableInput();
  void RaiseLevelBuilt() { LevelBuilt.Raise(); }
  void LogAndUpdateHand(const Ref<GameObject>& sender);

  static void Describe(Type<LevelController>& type);

 protected:
  void Awake() override;
  void Start() override { SetupLevel(Entrance::None, false); }
  void OnDisable() override { OnYearLabelUnhook(); }

 private:
  enum class TutorialState { None, OnFirstCard, OnSecondCard, AtGoal };

  // level_controller_setup.cpp
  /// True when the saved board and flips of the level's record may be used.
  bool LoadLevel(bool restarting);
  /// Without cells, and with the fault in the log, when the level cannot be loaded.
  LevelGrid ParseLevel(int index) const;
  /// False when there is a saved board, but it does not fit the level.
  bool RestoreSavedBoard();
  void SetCameraSize();
  /// False, with no card and no cells left, when a card cannot be built.
  bool BuildBoard(bool restarting, int index, Entrance entrance);
  /// A board without cards is no board: the player is told, and led back to the menu.
  void RefuseLevel();
  Coroutine TellThePlayer();
  void RefreshYearLabels();
  void HookYearLabel();
  void UnhookYearLabel();
  void OnYearLabelUnhook() { UnhookYearLabel(); }
  void PlayLevelMusic();
  void ResetVisualStates();

  // level_controller.cpp
  void OnSolved(const CellPath& path);
  void ShowSolvedState();
  void ResetCardClicks();
  void UnlockNext();
  /// Saves the board where it is not what this copy read or last saved, as after a win.
  void SaveResult(int value);

  // level_controller_tutorial.cpp
  void ShowHint();
  Coroutine PlaceGuide();
  void DestroyGuide();
  void UpdateTutorialHand();
  Ref<CardVisual> FindNamedCard(std::string_view name) const;

  int levelIndex = 0;
  int levelCount = 0;
  std::vector<std::string> levelNames;
  std::shared_ptr<LevelGrid> grid = std::make_shared<LevelGrid>();
  bool solved = false;
  LevelRecord shown;               // the level's record as its board was set up or last saved
  std::vector<CellPath> pathList;  // what the last search reached

  Ref<BoardInput> tutorialInput;
  Ref<GameObject> guideInstance;  // shows the first drag
  TutorialState tutorialState = TutorialState::None;
  Ref<GameObject> handInstance;  // shows what to tap after the first win
};

}  // namespace tl
