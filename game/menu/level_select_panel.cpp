/*
 * Runs the main menu's buttons: they start a new or continued level, open the menu's windows or
 * quit. The ways into a level settle `CurrentLevelIndex` first and then meet in `StartLevel`,
 * which loads the board scene and opens the transition over it. Opening a window moves the content
 * out of sight, and `Show` puts it back where `Awake` found it. `StartLevel` sets `started`, which
 * blocks the window buttons until the panel is enabled again.
 */
#include "game/menu/level_select_panel.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/ui/canvas_group.h"
#include "framework/app/app_manager.h"
#include "framework/text/localized_skin.h"
#include "framework/tools/system_tools.h"
#include "framework/windows/window_loader.h"
#include "framework/windows/window_manager.h"
#include "game/board/progress_data.h"
#include "game/flow/level_flow_manager.h"
#include "game/story/spine_character.h"
#include "regulation/anti_addiction_manager.h"
#include "regulation/anti_setting.h"

namespace tl {

REGISTER_TYPE(LevelSelectPanel, UIElementBase);

namespace {

constexpr const char* kTransition = "cover";
constexpr Vector3 kOutOfSight{10000, 0, 0};
constexpr float kUnavailableAlpha = 0.45f;

void ShowBoardPage() { AppManager::Instance()->ShowMenuPage(); }

/// Makes the highest unlocked level the current one, and gives its index.
int SelectUnlocked() {
  return *LevelFlowManager::CurrentLevelIndex = ProgressData::Instance().ReloadUnlocked();
}

}  // namespace

void LevelSelectPanel::Describe(Type<LevelSelectPanel>& type) {
  using Self = LevelSelectPanel;
  type.Field("content", &Self::content)
      .Field("privacyButton", &Self::privacyButton)
      .Field("continueButton", &Self::continueButton)
      .Method("RequestNewGame", &Self::RequestNewGame)
      .Method("NewGame", &Self::NewGame)
      .Method("Continue", &Self::Continue)
      .Method("StartLevel", &Self::StartLevel)
      .Method("StartIfUnlocked", &Self::StartIfUnlocked)
      .Method("ShowWindow7", &Self::ShowWindow7)
      .Method("ShowWindow3", &Self::ShowWindow3)
      .Method("ShowWindow19", &Self::ShowWindow19)
      .Method("Show", &Self::Show)
      .Method("Hide", &Self::Hide)
      .Method("OpenPrivacy", &Self::OpenPrivacy)
      .Method("ApplySkin", &Self::ApplySkin)
      .Method("Quit", &Self::Quit);
}

void LevelSelectPanel::Awake() {
  UIElementBase::Awake();
  // Has to be read before the first `Hide`; taken later it could be the out-of-sight position, and
  // `Show` would leave the buttons there.
  homePosition = content->LocalPosition();
  // Hidden, it may as well redraw: so it follows the progress for as long as it exists.
  ProgressData::Changed->Add(this, &LevelSelectPanel::UpdateContinueButton);
}

void LevelSelectPanel::OnEnable() {
  UIElementBase::OnEnable();
  started = false;
  UpdateContinueButton();
}

void LevelSelectPanel::UpdateContinueButton() {
  // Index 1 is the second level. While only index 0 is unlocked, the button is faded to 0.45 and
  // takes no input, which matches the early return in `Continue`.
  continueButton->interactable = ProgressData::Instance().IsUnlocked(1);
  continueButton->alpha = continueButton->interactable ? 1 : kUnavailableAlpha;
}

void LevelSelectPanel::Start() {
  UIElementBase::Start();
  LevelFlowManager::Instance()->levelSelectPanel = this;
  UpdatePrivacyButton();
}

void LevelSelectPanel::RequestNewGame() {
  // A highest unlocked index of 0 means there is no progress to lose, so the question is skipped.
  if (SelectUnlocked() == 0) return NewGame();
  // Nothing is reset yet: `NewGame` is handed over as an action for the window to call.
  WindowManager::OpenWindow(WindowId::ConfirmNewGame, true,
                            {UnityAction(this, &LevelSelectPanel::NewGame)});
}

void LevelSelectPanel::NewGame() {
  *LevelFlowManager::CurrentLevelIndex = 0;
  ProgressData::Instance().ResetAndSave();
  StartLevel();
}

void LevelSelectPanel::Continue() {
  // `SelectUnlocked` has already stored the uncapped index. The assignment below replaces it with
  // one that stays within the levels: with 30 levels, an unlocked index of 30 starts level 29.
  const int unlocked = SelectUnlocked();
  if (unlocked == 0) return;
  *LevelFlowManager::CurrentLevelIndex = std::min(unlocked, ProgressData::levelCount - 1);
  StartLevel();
}

void LevelSelectPanel::StartLevel() {
  // The transition is opened only if the load call returns true.
  if (AppManager::Instance()->LoadSceneAdditive(LevelFlowManager::kBoardScene)) {
    WindowLoader::Open(kTransition, &ShowBoardPage);
  }
  started = true;
}

void LevelSelectPanel::StartIfUnlocked() {
  if (ProgressData::Instance().IsUnlocked(*LevelFlowManager::CurrentLevelIndex)) StartLevel();
}

void LevelSelectPanel::OpenMenuWindow(WindowId id) {
  if (started || busy) return;
  busy = true;
  // `busy` is set around this call, so a request that comes back into this method from it is
  // dropped. There may be no character, and the window then opens all the same.
  if (const auto character = SpineCharacter::Instance()) character->ReturnToRest();
  busy = false;
  WindowManager::OpenWindow(id);
  Hide();
}

void LevelSelectPanel::Show() {
  content->gameObject->SetActive(true);
  // `Hide` only moves the content, so activating it would not be enough to bring it back.
  content->SetLocalPosition(homePosition);
}

void LevelSelectPanel::Hide() { content->SetLocalPosition(kOutOfSight); }

void LevelSelectPanel::UpdatePrivacyButton() {
  // Off the regulated platforms the setting stays null, and the test below then hides the button.
  const AssetRef<AntiSetting> setting =
      AntiAddictionManager::IsRegulatedPlatform() ? AntiSetting::Instance() : nullptr;
  privacyButton->SetActive(WindowManager::TopWindowId() == WindowId::None && setting &&
                           setting->showPrivacy);
}

void LevelSelectPanel::OpenPrivacy() { WindowManager::OpenWindow(WindowId::PrivacyConsent); }

void LevelSelectPanel::ApplySkin(const Ref<GameObject>& object) {
  object->GetComponent<LocalizedSkin>()->Apply();
}

void LevelSelectPanel::Quit() { CommonTools::Quit(); }

}  // namespace tl
