#include "framework/native/ruvo_view_ctl.h"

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
  icloudGoName_ = std::move(gameObjectName);
  icloudChangeHandle_ = std::move(changedHandle);
  keyStore_ = &NSUbiquitousKeyValueStore::DefaultStore();
  NSNotificationCenter::DefaultCenter().AddObserver(
      {this, &RuvoViewCtl::ubiquitousKeyValueStoreDidChange}, keyStore_);
  NSLog("【icloud】icloud初始化完成~~~~~~");
}

void RuvoViewCtl::icloudSaveString(const std::string& key, const std::string& value) {
  if (keyStore_) keyStore_->SetString(value, key);
  icloudSynchronize();
}

std::string RuvoViewCtl::icloudGetString(const std::string& key,
                                         const std::string& defaultValue) const {
  return keyStore_ ? keyStore_->StringForKey(key).value_or(defaultValue) : defaultValue;
}

bool RuvoViewCtl::icloudHasString(const std::string& key) const {
  return keyStore_ && keyStore_->StringForKey(key);
}

void RuvoViewCtl::icloudDeleteString(const std::string& key) {
  if (keyStore_) keyStore_->RemoveObjectForKey(key);
  icloudSynchronize();
}

bool RuvoViewCtl::icloudSynchronize() { return keyStore_ && keyStore_->Synchronize(); }

void RuvoViewCtl::ubiquitousKeyValueStoreDidChange(const NSNotification& notification) {
  NSLog("【iCloud Data Change】:" + notification.name);
  UnitySendMessage(icloudGoName_, icloudChangeHandle_, "");
}

void RuvoViewCtl::showAlert(std::string gameObjectName, std::string title, std::string message,
                            const std::string& buttonA, const std::string& buttonB,
                            const std::string& buttonC, const std::string& handleA,
                            const std::string& handleB, const std::string& handleC) {
  unityGoName_ = std::move(gameObjectName);
  handles_.clear();
  UIAlertView alert{kAlertTag, this, std::move(title), std::move(message)};
  for (const auto& [button, handle] :
       {std::pair(buttonA, handleA), std::pair(buttonB, handleB), std::pair(buttonC, handleC)}) {
    if (button.empty()) continue;
    handles_.push_back(handle);
    alert.buttons.push_back(button);
  }
  UIAlertView::Show(std::move(alert));
}

void RuvoViewCtl::ClickedButtonAtIndex(const UIAlertView& alert, int index) {
  // An older alert may have more buttons than the newest has handles.
  if (alert.tag == kAlertTag && index >= 0 && index < std::ssize(handles_)) {
    const std::string& handle = handles_[static_cast<std::size_t>(index)];
    NSLog("ClickHandle:" + unityGoName_);
    if (!handle.empty()) {
      UnitySendMessage(unityGoName_, handle, "");
      NSLog("SendToUnity:" + handle);
    }
  }
  NSLog("clickButtonAtIndex:" + std::to_string(index));
}

void RuvoViewCtl::showDialog(std::string title, std::string message) {
  if (dialog_) return;
  dialog_ = UIAlertView::Show({kDialogTag, this, std::move(title), std::move(message)});
}

void RuvoViewCtl::closeDialog() {
  if (dialog_) dialog_->DismissWithClickedButtonIndex(0);
}

void RuvoViewCtl::DidDismissWithButtonIndex(const UIAlertView& alert, int) {
  if (alert.tag == kDialogTag) dialog_ = nullptr;
}

void RuvoViewCtl::openURL(const std::string& url) { Application::OpenURL(url); }

void RuvoViewCtl::showController(std::shared_ptr<UIViewController> controller, bool animated) {
  if (*keyWindowRoot) keyWindowRoot->PresentViewController(std::move(controller), animated);
}

}  // namespace tl
