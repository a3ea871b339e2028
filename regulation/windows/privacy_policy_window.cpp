#include "regulation/windows/privacy_policy_window.h"

#include <fmt/core.h>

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

// Laid out and drawn, a text takes up to some 900 times its size, nearly all of it in the atlas
// pages of its glyphs, which it keeps while it is shown: a policy of 256 KiB in which hardly any
// character comes twice (81,558 different ones) added 225 MiB at its peak. A longer policy would
// take more memory than a phone can spare.
constexpr std::size_t kLongestPolicy = 256 << 10;  // bytes

std::string PolicyUrl() {
  const auto address = Resources::Load<TextAsset>(kAddressPath);
  return address ? std::string(Trim(address->text)) : "";
}

/// Why a policy is too long to be shown, also told in a warning; or else nothing.
std::string Refusal(std::string_view policy, std::string_view whose) {
  if (policy.size() <= kLongestPolicy) return "";
  std::string why = fmt::format("the {} policy has {} bytes, and no more than {} are shown", whose,
                                policy.size(), kLongestPolicy);
  Debug::LogWarning("regulation: {}", why);
  return why;
}

std::string PolicyFrom(const WWW& request) {
  const std::string& error = request.Error();
  if (!error.empty()) Debug::Log("regulation: the privacy policy was not fetched: {}", error);
  const std::string problem = error.empty() ? Refusal(request.Text(), "fetched") : error;
  if (problem.empty()) return request.Text();
  const auto shipped = Resources::Load<TextAsset>(kShippedPolicyPath);
  if (shipped && Refusal(shipped->text, "shipped").empty()) return shipped->text;
  return kUnavailable + problem;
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
