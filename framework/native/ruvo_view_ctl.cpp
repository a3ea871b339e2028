/*
 * Serves the game's requests for the shared key-value store, for alerts and for views, and answers
 * by sending messages to named game objects. `icloudInit` has to come before the store calls,
 * which otherwise change nothing and read defaults. Alerts and the dialog both report back to this
 * one instance, and their tags tell them apart. An alert's click is matched to its handler by
 * index, while the dialog is tracked by a pointer until it is dismissed.
 */
#include "framework/native/ruvo_view_ctl.h"

#include <cstdlib>
#include <memory>

#include "engine/core/application.h"
#include "engine/services/native_messages.h"
#include "engine/services/notification_center.h"
#include "engine/services/ubiquitous_store.h"

namespace tl {
namespace {

constexpr int kAlertTag = 1001;
constexpr int kDialogTag = 1002;

Static<RuvoViewCtl> instance;

}  // namespace

RuvoViewCtl& RuvoViewCtl::getInstance() { return *instance; }

void RuvoViewCtl::icloudInit(std::string gameObjectName, std::string changedHandle) {
  // Both names are stored before the observer is added, so that a change notice already finds
  // where to go.
  icloudGoName = std::move(gameObjectName);
  icloudChangeHandle = std::move(changedHandle);
  keyStore = &NSUbiquitousKeyValueStore::DefaultStore();
  NSNotificationCenter::DefaultCenter().AddObserver(
      {this, &RuvoViewCtl::ubiquitousKeyValueStoreDidChange}, keyStore);
  NSLog("【icloud】icloud初始化完成~~~~~~");
}

void RuvoViewCtl::icloudSaveString(const std::string& key, const std::string& value) {
  if (keyStore) keyStore->SetString(value, key);
  icloudSynchronize();
}

std::string RuvoViewCtl::icloudGetString(const std::string& key,
                                         const std::string& defaultValue) const {
  // The default stands in both for a missing key and for a store that is not set up yet.
  return keyStore ? keyStore->StringForKey(key).value_or(defaultValue) : defaultValue;
}

bool RuvoViewCtl::icloudHasString(const std::string& key) const {
  return keyStore && keyStore->StringForKey(key);
}

void RuvoViewCtl::icloudDeleteString(const std::string& key) {
  if (keyStore) keyStore->RemoveObjectForKey(key);
  icloudSynchronize();
}

void RuvoViewCtl::icloudJoinString(const std::string& key, IcloudJoin join) {
  // The change is the caller's until the store lets go of the last copy of these.
  const std::shared_ptr<void> context(join.context, join.release);
  // Returning here drops the only copy of `context`, so the caller's `release` still runs.
  if (!keyStore) return;
  keyStore->JoinString(
      key,
      [context, answer = join.join](const std::optional<std::string>& stored) {
        // The answer comes from `malloc`, so it is given to `free` once its text is copied. A null
        // answer is kept as the empty text.
        const std::unique_ptr<char, void (*)(void*)> text(
            answer(stored ? stored->c_str() : nullptr, context.get()), std::free);
        return std::string(text ? text.get() : "");
      },
      [context, kept = join.kept] { kept(context.get()); });
  icloudSynchronize();
}

// Before `icloudInit` this answers false, which is also all that a save or a delete would lead to
// then.
bool RuvoViewCtl::icloudSynchronize() { return keyStore && keyStore->Synchronize(); }

void RuvoViewCtl::ubiquitousKeyValueStoreDidChange(const NSNotification& notification) {
  NSLog("【iCloud Data Change】:" + notification.name);
  // The message carries no text, so the game has to read the keys again to learn what changed.
  UnitySendMessage(icloudGoName, icloudChangeHandle, "");
}

void RuvoViewCtl::showAlert(std::string gameObjectName, std::string title, std::string message,
                            const std::string& buttonA, const std::string& buttonB,
                            const std::string& buttonC, const std::string& handleA,
                            const std::string& handleB, const std::string& handleC) {
  unityGoName = std::move(gameObjectName);
  // The handles and the object name belong to the newest alert, and replace those of the one
  // before.
  handles.clear();
  UIAlertView alert{kAlertTag, this, std::move(title), std::move(message)};
  for (const auto& [button, handle] :
       {std::pair(buttonA, handleA), std::pair(buttonB, handleB), std::pair(buttonC, handleC)}) {
    // A button without a label is left out along with its handle, which keeps the two lists in
    // step. With A empty and B and C given, index 0 is B and finds `handleB`.
    if (button.empty()) continue;
    handles.push_back(handle);
    alert.buttons.push_back(button);
  }
  UIAlertView::Show(std::move(alert));
}

void RuvoViewCtl::ClickedButtonAtIndex(const UIAlertView& alert, int index) {
  // An older alert may have more buttons than the newest has handles.
  if (alert.tag == kAlertTag && index >= 0 && index < std::ssize(handles)) {
    const std::string& handle = handles[static_cast<std::size_t>(index)];
    NSLog("ClickHandle:" + unityGoName);
    // A button may have no handle, and its click then sends nothing to the game.
    if (!handle.empty()) {
      UnitySendMessage(unityGoName, handle, "");
      NSLog("SendToUnity:" + handle);
    }
  }
  NSLog("clickButtonAtIndex:" + std::to_string(index));
}

void RuvoViewCtl::showDialog(std::string title, std::string message) {
  // One dialog at a time: while it is up, a second call is ignored and its text is not shown.
  if (dialog) return;
  dialog = UIAlertView::Show({kDialogTag, this, std::move(title), std::move(message)});
}

void RuvoViewCtl::closeDialog() {
  // The pointer is not cleared here but in `DidDismissWithButtonIndex`, so `showDialog` does
  // nothing until that has run.
  if (dialog) dialog->DismissWithClickedButtonIndex(0);
}

void RuvoViewCtl::DidDismissWithButtonIndex(const UIAlertView& alert, int) {
  // Alerts are reported here too, and without the tag test closing one would forget a dialog that
  // is still open.
  if (alert.tag == kDialogTag) dialog = nullptr;
}

void RuvoViewCtl::openURL(const std::string& url) { Application::OpenURL(url); }

void RuvoViewCtl::showController(std::shared_ptr<UIViewController> controller, bool animated) {
  // With no root controller there is nothing to present on, and the call does nothing.
  if (*keyWindowRoot) keyWindowRoot->PresentViewController(std::move(controller), animated);
}

}  // namespace tl
