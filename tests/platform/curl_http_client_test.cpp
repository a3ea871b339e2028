/*
 * Checks an HTTP client against a server on this machine that answers by path. A test first builds
 * the client with its limits through Connect, then Fetch steps the engine until the request is
 * done and hands it back, so that its text or error can be examined. The last test goes round
 * Fetch, because it tears the engine and the client down while requests still hang.
 */
#include "platform/curl/curl_http_client.h"

#include "engine/core/device.h"
#include "platform/desktop/system_clock.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace tl {
namespace {

LoopbackServer::Reply Answer(const LoopbackServer::Request& request) {
  if (request.path == "/echo") return {request.query.at("name")};
  if (request.path == "/moved") return {.body = "", .redirect = "/echo?name=here"};
  if (request.path == "/local") return {.body = "", .redirect = "file:///etc/passwd"};
  if (request.path == "/huge") return {std::string(2000, 'x')};
  if (request.path == "/slow") return {.body = "", .hangs = true};
  return {"Nothing here", 404};
}

class CurlTest : public EngineTest {
 protected:
  // Must come before the first request, since the optional holds no client until then.
  void Connect(HttpLimits limits) { Device<HttpClient>::Provide(client.emplace(limits)); }

  std::shared_ptr<WWW> Fetch(const std::string& url, bool personal = false) {
    const auto request = personal ? WWW::GetPersonal(url) : WWW::Get(url);
    EXPECT_TRUE(RepeatUntil([this] { Step(); }, [&] { return request->IsDone(); })) << url;
    return request;
  }

  // Declared before the client and so destroyed after it: the server outlives the client's open
  // transfers.
  LoopbackServer server{Answer};
  std::optional<CurlHttpClient> client;
};

TEST_F(CurlTest, FetchesAndFollowsRedirectsButPersonalDataOnlyToHttps) {
  Connect({});
  // Unescaped, the & would end the value and x would arrive as a parameter of its own.
  const auto request = Fetch(server.Url("/echo?name=" + WWW::EscapeURL("李 &x=1")));
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(request->Text(), "李 &x=1");
  EXPECT_EQ(Fetch(server.Url("/moved"))->Text(), "here");
  EXPECT_EQ(Fetch(server.Url("/echo?name=me"), true)->Text(), "me");
  const auto moved = Fetch(server.Url("/moved"), true);
  EXPECT_NE(moved->Error().find("redirect"), std::string::npos) << moved->Error();
  // The last request seen is still the one for /moved, so the redirect was refused before /echo
  // was asked for.
  EXPECT_EQ(server.Requests().back().path, "/moved");
}

TEST_F(CurlTest, PersonalDataInTheClearGoesStraightToThisMachinePastAnyProxy) {
  Connect({});
  LoopbackServer proxy(
      [](const LoopbackServer::Request&) -> LoopbackServer::Reply { return {"from the proxy"}; });
  for (const char* variable : {"http_proxy", "all_proxy"}) {
    SCOPED_TRACE(variable);
    setenv(variable, proxy.Url().c_str(), 1);
    // The proxy is taken for what is not personal, so it would have been for the rest.
    EXPECT_EQ(Fetch(server.Url("/echo?name=anyone"))->Text(), "from the proxy");
    const std::size_t proxied = proxy.Requests().size();
    EXPECT_EQ(Fetch(server.Url("/echo?name=me"), true)->Text(), "me");
    EXPECT_EQ(proxy.Requests().size(), proxied);
    // The environment belongs to the whole process, so a variable left set would reach the next
    // round and later tests.
    unsetenv(variable);
  }
}

TEST_F(CurlTest, FailuresGiveNoTextAndNeverQuoteTheQuery) {
  // The 2000 bytes of /huge are twice this limit, and /slow runs into the half second.
  Connect({.milliseconds = 500, .bytes = 1000});
  const std::pair<std::string, std::string> kCases[] = {{server.Url("/missing"), "404"},
                                                        {server.Url("/huge"), "too large"},
                                                        {server.Url("/slow"), "Timeout"},
                                                        {server.Url("/local"), "protocol"},
                                                        {"file:///etc/passwd", "protocol"},
                                                        {"http://127.0.0.1:1/", "connect"},
                                                        {"http://[/", "URL"}};
  for (const auto& [url, reason] : kCases) {
    const auto request = Fetch(url + "?id=secret");
    EXPECT_NE(request->Error().find(reason), std::string::npos) << url << ": " << request->Error();
    EXPECT_EQ(request->Error().find("secret"), std::string::npos);
    EXPECT_EQ(request->Text(), "");
  }
}

TEST_F(CurlTest, NeitherAFrameNorQuittingWaitsForASilentServer) {
  Connect({.milliseconds = 60'000});
  const double start = SystemClock().Seconds();
  auto dropped = WWW::Get(server.Url("/slow"));
  const auto kept = WWW::Get(server.Url("/slow"));
  // Both requests must have reached the server, or the teardown below would not meet open
  // transfers.
  ASSERT_TRUE(RepeatUntil([this] { Step(); }, [this] { return server.Requests().size() == 2; }));
  dropped = nullptr;
  Step(5);
  EXPECT_FALSE(kept->IsDone());
  run.reset();
  client.reset();
  // Waiting for either request would take up to the 60 seconds of its limit, well past these 20.
  EXPECT_LT(SystemClock().Seconds() - start, 20);
}

}  // namespace
}  // namespace tl
