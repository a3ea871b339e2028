#pragma once

#include <memory>

#include "engine/core/listener.h"
#include "engine/core/static.h"
#include "engine/scene/mono_behaviour.h"
#include "engine/scene/scene_manager.h"
#include "game/board/entrance.h"

namespace tl {

class CurveLibrary;
class LevelController;
class LevelSelectPanel;

/// Knows which level is being played, and changes to another: a second copy of the board scene is
/// loaded beside the first, both slide, and the old one is removed.
class LevelFlowManager : public MonoBehaviour {
 public:
  static constexpr const char* kBoardScene = "board";
  static constexpr const char* kMenuScene = "menu";
  static constexpr float kSlideDistance = 23.4f;

  /// Counted from 0.
  static inline Static<int> CurrentLevelIndex;
  /// The manager that woke last.
  static Ref<LevelFlowManager> Instance();

  Ref<LevelSelectPanel> levelSelectPanel;
  Ref<CurveLibrary> curves;

  /// False while a change runs. A change asked for meanwhile is dropped, with its callback.
  bool IsReady() const { return ready; }
  void NextLevel(const UnityAction& callback = {});
  void PreviousLevel(const UnityAction& callback = {});
  /// `number` is counted from 1.
  void GoToLevel(int number, const UnityAction& callback = {});

  /// Restarts the board on screen. Asked for while boards slide, it waits for the one that arrives.
  void RestartLevel();
  static void LoadMenuScene();

  static void Describe(Type<LevelFlowManager>& type);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  bool BeginChange();
  Coroutine ChangeRoutine(bool forward, UnityAction callback);
  Coroutine GoToRoutine(int number, UnityAction callback);
  std::shared_ptr<AsyncOperation> LoadBoardScene();
  void OnSceneLoaded(const Scene& scene, LoadSceneMode mode);
  bool CanSlide(const AsyncOperation& load);

  void ShowNext(const UnityAction& callback);
  void ShowPrevious(const UnityAction& callback);
  void ShowLevel(int number, const UnityAction& callback);
  void SlideBoards(Entrance entrance, bool slideLeft, const UnityAction& callback, float offset);
  void TweenBoard(const Ref<GameObject>& board, bool slideLeft, const UnityAction& finished);
  void OnBoardSlideFinished(const UnityAction& finished);
  void OnOutgoingBoardDone(const Ref<LevelController>& board, const UnityAction& callback);
  void EndChange();
  void AbandonChange();

  Ref<LevelController> currentBoard;  // the outgoing board of the next change
  bool ready = true;
  bool loading_ = false;
  bool restartAsked_ = false;  // during the change now running
};

}  // namespace tl
