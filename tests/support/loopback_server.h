#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tl {

/// A real HTTP server on a free port of this machine. To reach it from a run, provide a
/// `CurlHttpClient` in place of the scripted web.
class LoopbackServer {
 public:
  struct Request {
    std::string target;  // path and query, as they were sent
    std::string path;
    std::map<std::string, std::string> query;  // decoded
  };
  struct Reply {
    std::string body;
    int status = 200;
    std::string redirect = {};
    bool hangs = false;  // no answer until the server ends
  };

  /// `handler` runs on the server's threads.
  explicit LoopbackServer(std::function<Reply(const Request&)> handler);
  ~LoopbackServer();

  /// "http://127.0.0.1:<port>" and then `path`.
  std::string Url(const std::string& path = {}) const;
  std::vector<Request> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Calls `step` until `done`, letting real time pass in between. False after ten seconds.
bool RepeatUntil(const std::function<void()>& step, const std::function<bool()>& done);

}  // namespace tl
