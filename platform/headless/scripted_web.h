#pragma once

#include <map>
#include <vector>

#include "engine/services/www.h"

namespace tl {

/// A web that answers from a table, in the frame after it is asked.
class ScriptedWeb final : public HttpClient {
 public:
  /// By the start of the address; the longest match answers. Any other request fails.
  std::map<std::string, std::string> answers;
  /// While set, requests wait.
  bool stalled = false;
  std::vector<std::string> requestedUrls;

  void Start(const std::shared_ptr<WWW>& request) override {
    requestedUrls.push_back(request->Url());
    waiting_.push_back(request);
  }

  void Poll() override {
    if (stalled) return;
    for (const auto& waiting : waiting_) {
      if (const auto request = waiting.lock()) Answer(*request);
    }
    waiting_.clear();
  }

 private:
  void Answer(WWW& request) const {
    for (auto answer = answers.rbegin(); answer != answers.rend(); ++answer) {
      if (request.Url().starts_with(answer->first)) return request.Succeed(answer->second);
    }
    request.Fail("Could not connect");
  }

  std::vector<std::weak_ptr<WWW>> waiting_;
};

}  // namespace tl
