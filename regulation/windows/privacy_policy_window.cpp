#include "regulation/windows/privacy_policy_window.h"

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/core/strings.h"
#include "engine/services/www.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/windows/window_manager.h"

namespace tl {
namespace {

constexpr char kAddressPath[] = "regulation/privacy_policy_url";
constexpr char kShippedPolicyPath[] = "regulation/privacy_policy";
constexpr char kLoading[] = "正在加载隐私政策……";
constexpr char kUnavailable[] = "隐私政策加载失败：";

std::string PolicyUrl() {
  const auto address = Resources::Load<TextAsset>(kAddressPath);
  return address ? std::string(Trim(address->text)) : "";
}

std::string PolicyFrom(const WWW& request) {
  if (request.Error().empty()) return request.Text();
  Debug::Log("regulation: the privacy policy was not fetched: {}", request.Error());
  const auto shipped = Resources::Load<TextAsset>(kShippedPolicyPath);
  return shipped ? shipped->text : kUnavailable + request.Error();
}

}  // namespace

REGISTER_TYPE(PrivacyPolicyWindow, RuvoWindow);

void PrivacyPolicyWindow::Describe(Type<PrivacyPolicyWindow>& type) {
  type.Field("closeButton", &PrivacyPolicyWindow::closeButton)
      .Field("scrollView", &PrivacyPolicyWindow::scrollView)
      .Field("policyText", &PrivacyPolicyWindow::policyText);
}

void PrivacyPolicyWindow::Open() { WindowManager::OpenWindow(WindowId::PrivacyPolicy); }

void PrivacyPolicyWindow::Awake() {
  RuvoWindow::Awake();
  closeButton->onClick.Add(this, &PrivacyPolicyWindow::Close);
}

void PrivacyPolicyWindow::OnOpening(const PanelArgs& args) {
  RuvoWindow::OnOpening(args);
  StartCoroutine(LoadPolicy());
}

void PrivacyPolicyWindow::SetText(std::string text) { policyText->text = std::move(text); }

Coroutine PrivacyPolicyWindow::LoadPolicy() {
  SetText(kLoading);
  const auto request = WWW::Get(PolicyUrl());
  co_yield request;
  SetText(PolicyFrom(*request));
  co_yield WaitForEndOfFrame{};  // by then the text has its new height
  scrollView->SetVerticalNormalizedPosition(1);
}

}  // namespace tl
