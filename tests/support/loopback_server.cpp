/*
 * Answers real HTTP requests on a background thread, noting each one before the test's handler
 * makes the reply. The constructor returns once the port is bound and the thread is started and
 * has been waited for, so a test can ask for a URL straight away. The destructor first lets go of
 * replies that hang, then stops the server and joins its thread.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>

namespace tl {
namespace {

using namespace std::chrono_literals;

constexpr char kHost[] = "127.0.0.1";

}  // namespace

struct LoopbackServer::State {
  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::atomic<bool> ending = false;
  std::mutex mutex;
  std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler)
    : state_(std::make_unique<State>()) {
  // Not a route, which would compile the whole of <regex> into the tests.
  state_->server.set_pre_routing_handler([this, handler](const auto& in, auto& out) {
    const Request request{in.target, in.path, {in.params.begin(), in.params.end()}};
    {
      // The lock ends before the handler runs, so a handler may call Requests or take its time
      // without blocking the test.
      const std::scoped_lock lock(state_->mutex);
      state_->requests.push_back(request);
    }
    const Reply reply = handler(request);
    // Blocks while `ending` is false, and returns at once if the server is already ending.
    if (reply.hangs) state_->ending.wait(false);
    out.status = reply.status;
    out.set_content(reply.body, "text/plain; charset=utf-8");
    // Comes after the status, because set_redirect puts a redirect status in its place.
    if (!reply.redirect.empty()) out.set_redirect(reply.redirect);
    return httplib::Server::HandlerResponse::Handled;
  });
  state_->port = state_->server.bind_to_any_port(kHost);
  if (state_->port < 0) throw std::runtime_error("no free port on the loopback interface");
  state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
  // A server that is not yet running would miss the call to stop.
  RepeatUntil([] {}, [this] { return state_->server.is_running(); });
}

LoopbackServer::~LoopbackServer() {
  // Must come before the join, which would otherwise wait forever for a hanging reply.
  state_->ending = true;
  state_->ending.notify_all();
  state_->server.stop();
  state_->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return std::string("http://") + kHost + ":" + std::to_string(state_->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::scoped_lock lock(state_->mutex);
  return state_->requests;
}

bool RepeatUntil(const std::function<void()>& step, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  // The condition is asked first, so one that already holds costs neither a sleep nor a step.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
    step();
  }
  return true;
}

}  // namespace tl
