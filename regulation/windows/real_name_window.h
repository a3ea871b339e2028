#pragma once

#include <memory>
#include <string>

#include "framework/windows/ruvo_window.h"

namespace tl {

class Button;
class CanvasGroup;
class InputField;
class Text;
class WWW;

/// Takes the player's name and identity number and has the real-name service verify them. Neither
/// is ever logged or stored.
class RealNameWindow : public RuvoWindow {
 public:
  Ref<InputField> nameInput;
  Ref<InputField> idInput;
  Ref<Button> quitButton;
  Ref<Button> submitButton;
  Ref<Button> guestButton;  // optional
  Ref<Text> messageText;
  Ref<GameObject> busyOverlay;
  Ref<CanvasGroup> inputGroup;

  static void Open();
  /// As the window manager sees it: not before the opening has finished.
  static bool IsOpen();
  /// Asks the service without checking the values first. False unless the window is open and no
  /// check is under way.
  static bool StartVerification(std::string name, std::string number, std::string extra);
  bool StartVerificationOnSelf(std::string name, std::string number, std::string extra);

  void Submit();
  void PlayAsGuest();
  void Quit();

  /// For two seconds.
  void ShowMessage(std::string text);
  void ClearMessage();
  void SetBusy(bool busy);

  static void Describe(Type<RealNameWindow>& type);

 protected:
  void Awake() override;
  void OnOpening(const PanelArgs& args) override;

 private:
  Coroutine Verify(std::string name, std::string number, std::string extra);
  void ActOn(const WWW& request);

  std::weak_ptr<WWW> pending_;  // the check under way, for as long as its request lives
};

}  // namespace tl
