#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tl {

/// One HTTP GET. Dropping the last pointer to it cancels it.
///
///     const auto request = WWW::Get(url);
///     co_yield request;
///     if (request->Error().empty()) Show(request->Text());
class WWW {
 public:
  /// A bad address fails like any other request; nothing is thrown.
  static std::shared_ptr<WWW> Get(std::string url);
  /// For a request that carries personal data. It goes only to an https address, or over plain
  /// http to this machine (`IsLoopbackHttpAddress`), and follows redirects only to https. Any other
  /// address fails at once, and nothing is sent.
  static std::shared_ptr<WWW> GetPersonal(std::string url);

  /// Percent-encodes all but letters, digits and `-._~`.
  static std::string EscapeURL(std::string_view text);

  const std::string& Url() const { return url_; }
  bool CarriesPersonalData() const { return personal_; }
  bool IsDone() const { return done_; }
  /// Empty on success. It never holds the address, which may carry personal data.
  const std::string& Error() const { return error_; }
  /// Empty until the request is done, and on any error.
  const std::string& Text() const { return text_; }

  /// For the `HttpClient`.
  void Succeed(std::string text);
  void Fail(std::string error);

 private:
  static std::shared_ptr<WWW> Make(std::string url, bool personal);

  std::string url_, error_, text_;
  bool personal_ = false;
  bool done_ = false;
};

/// The device that carries out web requests.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  /// Must not keep the request alive.
  virtual void Start(const std::shared_ptr<WWW>& request) = 0;

  /// Once a frame: completes the requests whose answers are in, and cancels the dropped ones.
  virtual void Poll() = 0;
};

}  // namespace tl
