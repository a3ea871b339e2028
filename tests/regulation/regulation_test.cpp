/*
 * Builds the small game in which the regulation tests run, and gives them shorthands for playing
 * it. Restart launches a new run and spawns an app whose window table names the regulation's
 * windows; Begin then starts the regulation in it. The remaining helpers tap objects by name and
 * read back the notices shown to the player.
 */
#include "tests/regulation/regulation_test.h"

#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "framework/windows/window_manager.h"
#include "regulation/widgets/floating_notice.h"
#include "regulation/windows/anti_addiction_notice_window.h"

namespace tl {

void RegulationTest::Restart() {
  // Set on every restart, so a test that wants another platform or language must change it
  // afterwards.
  profile.platform = RuntimePlatform::IPhonePlayer;
  profile.systemLanguage = SystemLanguage::ChineseSimplified;
  Relaunch();
  // Both page entries below load this page, so it has to exist before the app is spawned.
  WriteResource("pages/blank.yaml", "{rect: {}, components: {UIPanel: {}}}");
  Spawn(R"(
name: App
components:
  AppManager:
    useICloud: false
    startPageId: MainPage
    mainPageId: MainPage
    orthoFitter: Camera
    canvasScaler: Interface
    pagesRoot: Interface/Pages
    windowsRoot: Interface/Windows
    noticeRoot: Interface/Notices
    pageEntries: [{id: MainPage, name: blank}, {id: BoardPage, name: blank}]
    windowEntries:
      - {id: RealName, name: real_name}
      - {id: Notice, name: notice}
      - {id: PrivacyConsent, name: privacy_consent}
      - {id: PrivacyPolicy, name: privacy_policy}
children:
  - {name: Camera, tag: MainCamera, components: {Camera: {}, OrthoSizeFitter: {}}}
  - name: Interface
    rect: {}
    components: {Canvas: {}, CanvasScaler: {}, GraphicRaycaster: {}}
    children:
      - {name: Pages, rect: {inset: 0}}
      - {name: Windows, rect: {inset: 0}}
      - {name: Notices, rect: {inset: 0}}
)");
  Step();
}

void RegulationTest::Begin() {
  AntiAddictionManager::StartIfRequired();
  Wait(1.6);
}

void RegulationTest::TapOn(const std::string& name) { Tap(ScreenPointOf(GameObject::Find(name))); }

std::string RegulationTest::TakeNotice() {
  // Gives a notice that is still opening time to appear.
  Wait(0.4);
  if (!WindowManager::IsWindowOpen(WindowId::Notice)) return {};
  // The text is read while the window is still open.
  const std::string text = FindObjectOfType<AntiAddictionNoticeWindow>()->messageText->text;
  WindowManager::CloseWindow(WindowId::Notice);
  Wait(0.3);
  return text;
}

std::string RegulationTest::Floating() {
  std::string texts;
  for (const auto& notice : FindObjectsOfType<FloatingNotice>()) texts += notice->text->text;
  return texts;
}

}  // namespace tl
