/*
 * Shows numbered messages in a plain or a timed popup, and warns the player when progress cannot
 * be kept. OnInit publishes the instance, loads settings and texts and listens for failed saves;
 * Start then checks whether saving is possible at all. Both warnings share toldNotSaved_, so once
 * one has been given the other stays quiet.
 */
#include "framework/app/message_box_service.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/input/input.h"
#include "framework/storage/save_store.h"
#include "framework/text/game_settings.h"
#include "framework/text/text_tables.h"
#include "framework/windows/message_popup.h"
#include "framework/windows/modal_popup.h"
#include "framework/windows/window_manager.h"

namespace tl {

REGISTER_TYPE(MessageBoxService, ServiceBehaviour);

void MessageBoxService::Describe(Type<MessageBoxService>& type) {
  type.Field("timedPopup", &MessageBoxService::timedPopup)
      .Field("messagePopup", &MessageBoxService::messagePopup);
}

void MessageBoxService::OnInit() {
  ServiceBehaviour::OnInit();
  *instance_ = this;
  GameSettings::Init();
  TextTables::Init();
  SaveStore::SaveFailed->Add(this, &MessageBoxService::OnSaveFailed);
}

void MessageBoxService::Start() {
  ServiceBehaviour::Start();
  if (SaveStore::CanSave()) return;
  toldNotSaved_ = true;
  ShowMessage(MessageNumber::kProgressNotKept, false, nullptr);
}

void MessageBoxService::OnDestroy() {
  ServiceBehaviour::OnDestroy();
  // Pairs with OnInit, so failed saves are heard even while the component is disabled.
  SaveStore::SaveFailed->Remove(this, &MessageBoxService::OnSaveFailed);
}

/// Once, and not at each failed save: the log has those. Should another message be up, the next
/// failure tells it.
void MessageBoxService::OnSaveFailed() {
  // The popup is tested before the flag is set: ShowMessage would drop the warning while another
  // message is up, and the flag would then silence it for the rest of the run.
  if (toldNotSaved_ || ModalPopup::IsShowing()) return;
  toldNotSaved_ = true;
  ShowMessage(MessageNumber::kNotSaved, false, nullptr);
}

void MessageBoxService::ShowMessage(int message, bool force, UnityAction onClosed) {
  // Returns before the popup is touched, since the one showing may be this same object and its
  // message would be overwritten. An ignored request also drops onClosed without calling it.
  if (ModalPopup::IsShowing() && !force) return;
  messagePopup->message = message;
  ModalPopup::Show(messagePopup, force, std::move(onClosed));
}

void MessageBoxService::ShowTimedMessage(int message, bool force, UnityAction onClosed,
                                         float duration) {
  if (ModalPopup::IsShowing() && !force) return;
  // Both values are set before Show, so that the popup opens with them.
  timedPopup->duration = duration;
  timedPopup->message = message;
  ModalPopup::Show(timedPopup, force, std::move(onClosed));
}

void MessageBoxService::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  // Escape closes nothing: some windows must be answered.
  const WindowId top = WindowManager::TopWindowId();
  // Names the top window, or the current page when no window is open.
  Debug::Log("Escape on {}", NameOf(top != WindowId::None ? top : WindowManager::CurrentPageId()));
}

}  // namespace tl
