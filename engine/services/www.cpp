/*
 * Makes GET requests and hands them to the HttpClient device, which finishes each through Succeed
 * or Fail. Requests refused here are returned already done, so callers wait for and check them
 * like the others.
 */
#include "engine/services/www.h"

#include <fmt/core.h>

#include "engine/core/device.h"
#include "engine/services/web_address.h"

namespace tl {

std::shared_ptr<WWW> WWW::Get(std::string url) { return Make(std::move(url), false); }

std::shared_ptr<WWW> WWW::GetPersonal(std::string url) { return Make(std::move(url), true); }

std::shared_ptr<WWW> WWW::Make(std::string url, bool personal) {
  auto request = std::make_shared<WWW>();
  request->url_ = std::move(url);
  request->personal_ = personal;
  // The address is read from the request because the parameter has been moved from.
  const bool guarded = IsHttpsAddress(request->url_) || IsLoopbackHttpAddress(request->url_);
  if (request->url_.empty()) {
    request->Fail("No address");
  } else if (personal && !guarded) {  // so it never reaches the device
    request->Fail("Personal data is sent only over https, or over plain http to this machine");
  } else {
    Device<HttpClient>::Get().Start(request);
  }
  return request;
}

std::string WWW::EscapeURL(std::string_view text) {
  constexpr std::string_view kMarks = "-._~";
  std::string escaped;
  for (const char c : text) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (letter || (c >= '0' && c <= '9') || kMarks.find(c) != kMarks.npos) {
      escaped += c;
    } else {
      // Each byte is escaped by itself: a space gives "%20" and a two-byte "é" in UTF-8 gives
      // "%C3%A9". Without the cast a byte above 7F could format as a negative number.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

void WWW::Succeed(std::string text) {
  text_ = std::move(text);
  done_ = true;
}

void WWW::Fail(std::string error) {
  error_ = std::move(error);
  done_ = true;
}

}  // namespace tl
