/*
 * Collects a name and an identity number and carries one check by the real-name service from
 * request to outcome. Submit validates the input, and StartVerificationOnSelf starts the coroutine
 * Verify, which locks the form, waits for the answer and hands it to ActOn. ActOn closes the
 * window once the identity is verified or guest mode is granted. Wrong input is reported in the
 * window itself, a missing network or a failed check in a floating notice. `pending_` keeps a
 * second check from starting beside the first.
 */
#include "regulation/windows/real_name_window.h"

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/scene/game_object.h"
#include "engine/services/www.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/windows/window_manager.h"
#include "regulation/anti_addiction_manager.h"
#include "regulation/identity/id_card_validator.h"
#include "regulation/identity/real_name_service.h"
#include "regulation/widgets/floating_notice.h"

namespace tl {
namespace {

constexpr float kMessageSeconds = 2;
constexpr char kInvalidName[] = "请输入正确的姓名";
constexpr char kInvalidNumber[] = "请输入正确的身份证号";
constexpr char kNoNetwork[] = "网络不可用，请检查网络设置";
constexpr char kFailed[] = "认证失败，请核对信息或稍后再试";

}  // namespace

REGISTER_TYPE(RealNameWindow, RuvoWindow);

void RealNameWindow::Describe(Type<RealNameWindow>& type) {
  type.Field("nameInput", &RealNameWindow::nameInput)
      .Field("idInput", &RealNameWindow::idInput)
      .Field("quitButton", &RealNameWindow::quitButton)
      .Field("submitButton", &RealNameWindow::submitButton)
      .Field("guestButton", &RealNameWindow::guestButton)
      .Field("messageText", &RealNameWindow::messageText)
      .Field("busyOverlay", &RealNameWindow::busyOverlay)
      .Field("inputGroup", &RealNameWindow::inputGroup)
      .Method("Submit", &RealNameWindow::Submit)
      .Method("ClearMessage", &RealNameWindow::ClearMessage);
}

void RealNameWindow::Open() { WindowManager::OpenWindow(WindowId::RealName); }

bool RealNameWindow::IsOpen() { return WindowManager::IsWindowOpen(WindowId::RealName); }

void RealNameWindow::Awake() {
  RuvoWindow::Awake();
  quitButton->onClick.Add(this, &RealNameWindow::Quit);
  submitButton->onClick.Add(this, &RealNameWindow::Submit);
  if (guestButton) {
    // Where the layout has a guest button, the settings decide whether it is shown.
    guestButton->gameObject->SetActive(AntiSetting::Instance()->guestModeSupported);
    guestButton->onClick.Add(this, &RealNameWindow::PlayAsGuest);
  }
  ClearMessage();
}

void RealNameWindow::OnOpening(const PanelArgs& args) {
  RuvoWindow::OnOpening(args);
  // The form opens ready for input, whatever busy state was set before.
  SetBusy(false);
}

void RealNameWindow::Submit() {
  // The checks stop at the first failure, so with both fields wrong the message speaks of the
  // name.
  if (!IdCardValidator::IsValidName(nameInput->text)) return ShowMessage(kInvalidName);
  if (!IdCardValidator::IsValidIdNumber(idInput->text)) return ShowMessage(kInvalidNumber);
  // The number also serves as `extra` here; callers of StartVerification can pass a value of their
  // own.
  StartVerificationOnSelf(nameInput->text, idInput->text, idInput->text);
}

void RealNameWindow::PlayAsGuest() {
  Close();
  // False marks a guest by the player's own choice; ActOn passes true when the service has granted
  // guest mode.
  AntiAddictionManager::Instance()->GuestLogin(false);
}

void RealNameWindow::Quit() {
  Debug::Log("regulation: the player leaves without verifying");
  Close();
  Application::Quit();
}

void RealNameWindow::ShowMessage(std::string text) {
  messageText->text = std::move(text);
  // The timer of an earlier message is dropped, or it would cut this one short. A message shown
  // 1.5 seconds after another stays until 3.5 seconds, not 2.
  CancelInvoke("ClearMessage");
  Invoke("ClearMessage", kMessageSeconds);
}

void RealNameWindow::ClearMessage() { messageText->text.clear(); }

void RealNameWindow::SetBusy(bool busy) {
  busyOverlay->SetActive(busy);
  inputGroup->interactable = !busy;
}

bool RealNameWindow::StartVerification(std::string name, std::string number, std::string extra) {
  const auto window = WindowManager::GetOrCreateWindow(WindowId::RealName).As<RealNameWindow>();
  return window &&
         window->StartVerificationOnSelf(std::move(name), std::move(number), std::move(extra));
}

bool RealNameWindow::StartVerificationOnSelf(std::string name, std::string number,
                                             std::string extra) {
  // The qualifier matters: a plain IsOpen() would be this class's static one, which asks the
  // window manager. A request still alive behind `pending_` means that a check is under way.
  if (!UIPanel::IsOpen() || !pending_.expired()) return false;
  StartCoroutine(Verify(std::move(name), std::move(number), std::move(extra)));
  return true;
}

// The strings are taken by value because the coroutine outlives the call that starts it, and
// references could dangle once it has yielded.
Coroutine RealNameWindow::Verify(std::string name, std::string number, std::string extra) {
  // Given up before SetBusy, so there is nothing to undo. The caller has still been told true,
  // which means only that the check was started.
  if (!Application::Profile().internetReachable) {
    co_return FloatingNotice::Show(kNoNetwork, NoticeStyle::Error);
  }
  SetBusy(true);
  Debug::Log("regulation: asking the real-name service");
  const auto request =
      WWW::GetPersonal(RealNameRequestUrl(*AntiSetting::Instance(), name, number, extra));
  // Held weakly, the request is not kept alive by the window. The pointer expires when the last
  // owner lets go, so nothing has to reset it before the next check.
  pending_ = request;
  co_yield request;
  // The form is unlocked before the answer is acted on, since after a failure it stays open for
  // another try.
  SetBusy(false);
  Debug::Log("regulation: the real-name request has ended");
  ActOn(*request);
}

void RealNameWindow::ActOn(const WWW& request) {
  // An error never quotes the address, and so neither the name nor the number.
  if (!request.Error().empty()) {
    Debug::LogWarning("regulation: the real-name check failed: {}", request.Error());
  }
  // A request that failed has no text either.
  if (request.Text().empty()) return FloatingNotice::Show(kFailed, NoticeStyle::Error);
  const std::optional<RealNameResponse> response = RealNameResponse::Read(request.Text());
  if (!response) {
    Debug::LogWarning("the real-name service's answer is not in the expected form");
  } else if (response->IsVerified()) {
    // The number passed on is the one in the service's answer, not the one typed in.
    AntiAddictionManager::Instance()->SetVerified(response->idNumber);
    Close();
  } else if (response->GrantsGuestMode()) {
    Close();
    AntiAddictionManager::Instance()->GuestLogin(true);
  } else {
    // A readable answer that neither verifies the player nor grants guest mode ends here, with the
    // window left open.
    FloatingNotice::Show(kFailed, NoticeStyle::Error);
  }
}

}  // namespace tl
