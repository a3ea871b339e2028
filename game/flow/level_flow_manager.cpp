#include "game/flow/level_flow_manager.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/core/describe.h"
#include "engine/input/input.h"
#include "framework/app/app_manager.h"
#include "framework/tween/transform_tweens.h"
#include "game/board/level_controller.h"
#include "game/board/progress_data.h"
#include "game/cards/play_once.h"
#include "game/flow/curve_library.h"

namespace tl {

REGISTER_TYPE(LevelFlowManager, MonoBehaviour);

namespace {

constexpr int kFrameRate = 60;
constexpr float kSlideSeconds = 2;

Static<Ref<LevelFlowManager>> instance;

}  // namespace

void LevelFlowManager::Describe(Type<LevelFlowManager>& type) {
  using Self = LevelFlowManager;
  type.Field("curves", &Self::curves)
      .Method(
          "GoToLevel", +[](Self& self, int number) { self.GoToLevel(number); })
      .Method("RestartLevel", &Self::RestartLevel)
      .Method("LoadMenuScene", &Self::LoadMenuScene);
}

Ref<LevelFlowManager> LevelFlowManager::Instance() { return *instance; }

void LevelFlowManager::Awake() {
  Application::SetTargetFrameRate(kFrameRate);
  *instance = this;
}

void LevelFlowManager::OnEnable() {
  SceneManager::SceneLoaded->Add(this, &LevelFlowManager::OnSceneLoaded);
  AppManager::SceneCleared->Add(this, &LevelFlowManager::AbandonChange);
}

void LevelFlowManager::OnDisable() {
  SceneManager::SceneLoaded->Remove(this, &LevelFlowManager::OnSceneLoaded);
  AppManager::SceneCleared->Remove(this, &LevelFlowManager::AbandonChange);
}

void LevelFlowManager::Start() {
  ready = true;
  Input::SetMultiTouchEnabled(false);
}

void LevelFlowManager::NextLevel(const UnityAction& callback) {
  if (BeginChange()) StartCoroutine(ChangeRoutine(true, callback));
}

void LevelFlowManager::PreviousLevel(const UnityAction& callback) {
  if (BeginChange()) StartCoroutine(ChangeRoutine(false, callback));
}

void LevelFlowManager::GoToLevel(int number, const UnityAction& callback) {
  if (BeginChange()) StartCoroutine(GoToRoutine(number, callback));
}

void LevelFlowManager::RestartLevel() {
  if (!ready) {
    restartAsked_ = true;
    return;
  }
  if (!currentBoard) currentBoard = FindObjectOfType<LevelController>();
  currentBoard->Restart();
}

void LevelFlowManager::LoadMenuScene() { AppManager::Instance()->LoadScene(kMenuScene); }

bool LevelFlowManager::BeginChange() { return std::exchange(ready, false); }

Coroutine LevelFlowManager::ChangeRoutine(bool forward, UnityAction callback) {
  const auto load = LoadBoardScene();
  co_yield load;
  if (CanSlide(*load)) forward ? ShowNext(callback) : ShowPrevious(callback);
}

Coroutine LevelFlowManager::GoToRoutine(int number, UnityAction callback) {
  const auto load = LoadBoardScene();
  co_yield load;
  if (CanSlide(*load)) ShowLevel(number, callback);
}

std::shared_ptr<AsyncOperation> LevelFlowManager::LoadBoardScene() {
  if (!currentBoard) currentBoard = FindObjectOfType<LevelController>();
  loading_ = true;
  const auto load = AppManager::LoadAdditive(kBoardScene);
  Resources::UnloadUnusedAssets();
  return load;
}

/// The new board first shows the old level, for a frame. It does so out of sight.
void LevelFlowManager::OnSceneLoaded(const Scene& scene, LoadSceneMode) {
  if (!loading_ || scene.name != AppManager::ScenePath(kBoardScene)) return;
  LevelController::Current()->transform->SetPosition({kSlideDistance, 0, 0});
}

bool LevelFlowManager::CanSlide(const AsyncOperation& load) {
  loading_ = false;
  if (load.Failed()) {
    EndChange();
  } else if (!currentBoard) {
    AbandonChange();
  }
  return !ready;
}

void LevelFlowManager::ShowNext(const UnityAction& callback) {
  *CurrentLevelIndex = std::min(*CurrentLevelIndex + 1, ProgressData::recordCount - 1);
  SlideBoards(Entrance::FromRight, true, callback, kSlideDistance);
}

void LevelFlowManager::ShowPrevious(const UnityAction& callback) {
  *CurrentLevelIndex = std::max(*CurrentLevelIndex - 1, 0);
  SlideBoards(Entrance::FromLeft, false, callback, -kSlideDistance);
}

void LevelFlowManager::ShowLevel(int number, const UnityAction& callback) {
  *CurrentLevelIndex = std::max(number, 1) - 1;
  SlideBoards(Entrance::FromRight, true, callback, kSlideDistance);
}

void LevelFlowManager::SlideBoards(Entrance entrance, bool slideLeft, const UnityAction& callback,
                                   float offset) {
  const Vector3 beside = currentBoard->transform->Position() + Vector3(offset, 0, 0);
  for (const Ref<LevelController>& board : FindObjectsOfType<LevelController>()) {
    if (board == currentBoard) {
      TweenBoard(board->gameObject, slideLeft,
                 {this, [this, board, callback] { OnOutgoingBoardDone(board, callback); }});
    } else {
      board->ClearBoard();
      board->SetupLevel(entrance, false);
      board->transform->SetPosition(beside);
      TweenBoard(board->gameObject, slideLeft, {});
    }
  }
}

void LevelFlowManager::TweenBoard(const Ref<GameObject>& board, bool slideLeft,
                                  const UnityAction& finished) {
  const Vector3 from = board->transform->Position();
  PlayOnce<TweenPosition>(board, from, from + Vector3(slideLeft ? -1 : 1, 0, 0) * kSlideDistance,
                          {kSlideSeconds, curves->curves.at(CurveLibrary::kGlide)},
                          {this, [this, finished] { OnBoardSlideFinished(finished); }});
}

void LevelFlowManager::OnBoardSlideFinished(const UnityAction& finished) {
  if (!finished) return;
  finished();
  // The engine refuses the last of them, which is the new board's.
  for (int i = 0; i < SceneManager::SceneCount(); ++i) {
    SceneManager::UnloadSceneAsync(SceneManager::GetSceneAt(i));
  }
  EndChange();
}

void LevelFlowManager::OnOutgoingBoardDone(const Ref<LevelController>& board,
                                           const UnityAction& callback) {
  Destroy(board->gameObject);
  callback();
}

/// A restart asked for meanwhile is for the board that woke last: the new one, or the old one when
/// the new one never came.
void LevelFlowManager::EndChange() {
  ready = true;
  if (std::exchange(restartAsked_, false)) LevelController::Current()->Restart();
}

/// The player has left in the middle of a change: no board may stay behind.
void LevelFlowManager::AbandonChange() {
  if (ready) return;
  restartAsked_ = false;
  for (const Ref<LevelController>& board : FindObjectsOfType<LevelController>()) {
    Destroy(board->gameObject);
  }
  // A board that is still loading is dealt with when it arrives.
  currentBoard = nullptr;
  ready = !loading_;
}

}  // namespace tl
