/*
 * Runs the regulation's web requests through the real curl client against small servers on this
 * machine, covering the identity check, the holiday service and the privacy policy. Serve starts a
 * server with one fixed reply, and its address goes into the settings or a resource before the
 * window or manager asks it. Await then steps the game until the answer has taken effect. Only the
 * last test uses the scripted web, because its addresses must not really be contacted.
 */
#include <algorithm>
#include <filesystem>
#include <list>

#include "engine/assets/resource_file.h"
#include "engine/core/device.h"
#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/windows/window_manager.h"
#include "platform/curl/curl_http_client.h"
#include "regulation/windows/privacy_policy_window.h"
#include "regulation/windows/real_name_window.h"
#include "tests/regulation/regulation_test.h"
#include "tests/support/canvases.h"
#include "tests/support/loopback_server.h"

namespace tl {
namespace {

using Reply = LoopbackServer::Reply;

constexpr char kName[] = "测试·甲";
constexpr char kNumber[] = "11000019900101003X";
constexpr char kClosedPort[] = "http://127.0.0.1:1/";
const std::string kVerified = R"({"code":"1","matched":true,"idNumber":"11000019900101003X"})";
constexpr char kShippedWords[] = "保存在本机的信息";  // of the policy that ships with the game

/// Talks to real servers on this machine.
class WebQueries : public RegulationTest {
 protected:
  // Members of this class are destroyed before those of its bases, so the run must end here while
  // the client still exists.
  void TearDown() override {
    RegulationTest::TearDown();
    run.reset();  // before its web client goes
  }
  void ProvideDevices() override {
    // The base provides its scripted web first, and this replaces it.
    RegulationTest::ProvideDevices();
    Device<HttpClient>::Provide(curl);
  }

  /// The address of a new server that always answers so.
  std::string Serve(const Reply& reply) {
    return servers.emplace_back([reply](const auto&) { return reply; }).Url("/service");
  }

  /// Game time stands still meanwhile, however slow the machine is.
  void Await(const std::function<bool()>& done) {
    EXPECT_TRUE(RepeatUntil([this] { run->Step(); }, done));
  }

  // Restarts the game, so settings changed before the call belong to the earlier run. It returns
  // once the loading text has gone.
  Ref<PrivacyPolicyWindow> OpenPolicy(const std::string& url) {
    Restart();
    // The line break at the end must not become part of the address.
    WriteResource("regulation/privacy_policy_url.txt", url + "\n");
    PrivacyPolicyWindow::Open();
    const auto window = The<PrivacyPolicyWindow>("PrivacyPolicy");
    // Scrolls away from the top, so a test can tell whether the finished text was moved back
    // there.
    window->scrollView->content->SetAnchoredPosition({0, 300});
    Await([&] { return !Contains(window->policyText->text, "正在加载"); });
    // One more frame lets the new text be laid out.
    Step();
    return window;
  }

  // Returns while the request is still under way. Verify is the variant that waits for its end.
  Ref<RealNameWindow> Submit(const std::string& url) {
    Setting().realNameServiceUrl = url;
    RealNameWindow::Open();
    Wait(0.3);
    const auto window = The<RealNameWindow>("RealName");
    window->nameInput->text = kName;
    window->idInput->text = kNumber;
    window->Submit();
    return window;
  }

  void Verify(const std::string& url) {
    const auto window = Submit(url);
    Await([&] { return !window->busyOverlay->ActiveSelf(); });
    // Leaves the window time to close after a success.
    Wait(0.3);
  }

  // A list, because its elements stay in place while further servers are added.
  std::list<LoopbackServer> servers;
  // The short timeout ends the requests to servers that hang.
  CurlHttpClient curl{{.milliseconds = 1500}};
};

TEST_F(WebQueries, TheRequestIsEscapedAndTheAnswersNumberCounts) {
  // Unescaped, these characters would split the query, end it or add a parameter.
  Setting().projectName = "a&name=b #c";
  Verify(Serve({R"({"code":"1","matched":true,"idNumber":"110000201403150019"})"}));
  const std::map<std::string, std::string> sent{
      {"idNumber", kNumber}, {"name", kName}, {"project", "a&name=b #c"}, {"extra", kNumber}};
  EXPECT_EQ(servers.back().Requests().at(0).query, sent);
  // The number sent was born in 1990, the one in the answer on 2014-03-15. An age of 12 shows that
  // the answer's number was used.
  EXPECT_EQ(Manager().CurrentAge(), 12);
  EXPECT_FALSE(RealNameWindow::IsOpen());
  EXPECT_EQ(Floating(), Setting().verifiedText);
}

TEST_F(WebQueries, TheServiceMayGrantGuestMode) {
  Verify(Serve({R"({"code":"3","matched":false})"}));
  EXPECT_TRUE(Manager().IsGuest());
  EXPECT_FALSE(RealNameWindow::IsOpen());
  EXPECT_EQ(Floating(), Setting().guestVerifiedText);
}

// Each failure must leave the player without an identity and the button usable. Afterwards the log
// and the saved files are searched for personal data.
TEST_F(WebQueries, FailuresAllowAnotherTryAndNothingPersonalIsKept) {
  // The last two answers cannot be read and contain the name or the number, so a log line that
  // quoted them would give those away.
  const std::pair<std::string, bool> failures[] = {
      // where, and whether the player is told
      {Serve({R"({"code":"1","matched":false})"}), true},
      {Serve({""}), true},
      {Serve({kVerified, 500}), true},
      {Serve({.body = kVerified, .hangs = true}), true},
      {kClosedPort, true},
      {Serve({std::string("{\"name\":\"") + kName + kNumber}), false},
      {Serve({std::string("{\"matched\":\"") + kNumber + "\"}"}), false},
  };
  for (const auto& [url, told] : failures) {
    Verify(url);
    EXPECT_EQ(Contains(Floating(), "认证失败"), told) << url;
    EXPECT_FALSE(Manager().HasIdentity());
    EXPECT_TRUE(The<Button>("Submit")->IsInteractable());
    // Outlasts the floating notice, so its text is not mistaken for one of the next case.
    Wait(3.2);
  }
  Verify(Serve({kVerified}));
  EXPECT_TRUE(Manager().IsAdult());

  Restart();
  std::string kept;
  for (const auto& lines : {log.infos, log.warnings, log.errors}) {
    for (const std::string& line : lines) kept += line;
  }
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder + "/data")) {
    kept += ReadWholeFile(file.path()).value_or("");
  }
  // Shows that the collected text really holds the log and the saved data. Otherwise the search
  // below would succeed on nothing.
  EXPECT_TRUE(Contains(kept, "1990-01-01") && Contains(kept, "real-name service"));
  // The name is searched for both plain and escaped. Of the number, the first 14 characters
  // suffice, the region and the birth date.
  for (const std::string& secret : {std::string(kName), WWW::EscapeURL(kName), {kNumber, 14}}) {
    EXPECT_FALSE(Contains(kept, secret)) << secret;
  }
}

TEST_F(WebQueries, NothingIsSentWithoutANetwork) {
  profile.internetReachable = false;
  Verify(Serve({kVerified}));
  EXPECT_TRUE(Contains(Floating(), "网络不可用"));
  // The server would have verified the player, so the check must stop before anything is sent.
  EXPECT_TRUE(servers.back().Requests().empty());
}

TEST_F(WebQueries, ClosingTheWindowDropsItsRequest) {
  const auto window = Submit(Serve({.body = kVerified, .hangs = true}));
  EXPECT_FALSE(window->submitButton->IsInteractable());
  // Closes only after the request has reached the server, so it is one under way that gets
  // dropped.
  Await([this] { return !servers.back().Requests().empty(); });
  window->Close();
  Wait(0.3);
  servers.clear();  // lets the answer go
  RealNameWindow::Open();
  Wait(0.5);
  EXPECT_FALSE(Manager().HasIdentity());
  EXPECT_EQ(Floating(), "");
  // The window is the same object when reopened, so its button must have been released by closing.
  EXPECT_TRUE(window->submitButton->IsInteractable());
}

TEST_F(WebQueries, OnlyAPlainZeroMeansAWorkday) {
  // Any doubt counts as a holiday with the longer limit: a space after the zero, an empty body, an
  // error status or no connection.
  const std::pair<std::string, int> limits[] = {{Serve({"0"}), 90},       {Serve({"1"}), 180},
                                                {Serve({"0 "}), 180},     {Serve({""}), 180},
                                                {Serve({"0", 500}), 180}, {kClosedPort, 180}};
  for (const auto& [url, minutes] : limits) {
    Restart();
    Setting().holidayServiceUrl = url;
    Begin();
    // Counting is enabled only once the holiday question is settled, with an answer or a failure.
    Await([] { return Manager().countingEnabled; });
    EXPECT_EQ(Manager().LimitMinutes(), minutes) << url;
  }
}

TEST_F(WebQueries, ThePolicyIsFetchedOrElseTheShippedOneShownFromItsTop) {
  EXPECT_EQ(OpenPolicy(Serve({"最新的政策"}))->policyText->text, "最新的政策");
  const auto window = OpenPolicy(Serve({"出错了", 500}));
  EXPECT_TRUE(Contains(window->policyText->text, kShippedWords));
  // 1 is the top, although OpenPolicy had scrolled the content by 300.
  EXPECT_NEAR(window->scrollView->NormalizedPosition().y, 1, 0.001);
}

TEST_F(WebQueries, APolicyTooLongToShowIsRefused) {
  // Lines of 64 bytes add up to exactly 262144, the longest policy still accepted.
  std::string longest;
  while (longest.size() < 256 << 10) longest += std::string(63, 'x') + "\n";
  const std::string tooLong = longest + "x";
  EXPECT_EQ(OpenPolicy(Serve({longest}))->policyText->text, longest);
  EXPECT_TRUE(Contains(OpenPolicy(Serve({tooLong}))->policyText->text, kShippedWords));
  EXPECT_TRUE(Contains(LastWarning(), "262145 bytes")) << LastWarning();

  // Now the shipped policy is too long as well, so only a short message about the failure remains
  // to be shown.
  WriteResource("regulation/privacy_policy.txt", tooLong);
  const std::string shown = OpenPolicy(kClosedPort)->policyText->text;
  EXPECT_TRUE(shown.starts_with("隐私政策加载失败") && shown.size() < 200) << shown.substr(0, 99);
  EXPECT_TRUE(Contains(LastWarning(), "262145 bytes")) << LastWarning();
}

TEST_F(WebQueries, AStrayNoncharacterInThePolicyIsShownAsTheReplacementCharacter) {
  // U+FFFF is valid UTF-8, but the line breaker takes it for the end of its text.
  const std::string policy = "第一条：\uFFFF我们收集的信息。\n" + std::string(40, 'x') +
                             "\uFFFF second article, in a line that wraps: " + std::string(80, 'y');
  const auto window = OpenPolicy(Serve({policy}));
  // The text itself keeps the character; only the layout replaces it.
  ASSERT_EQ(window->policyText->text, policy);
  std::u32string placed, shown = ToUtf32(policy);
  for (const PlacedCharacter& c : window->policyText->Layout().characters) placed += c.code;
  std::ranges::replace(shown, U'\uFFFF', kReplacementCharacter);
  EXPECT_EQ(placed, shown);
  // The policy has two written lines, so more than three prove that wrapping continued behind both
  // noncharacters.
  EXPECT_GT(window->policyText->Layout().lineCount, 3);
}

TEST_F(WebQueries, APolicyOfThousandsOfDifferentCharactersIsDrawnWhole) {
  constexpr int kIdeographs = 7000;  // more than the 6763 of GB 2312
  std::u32string policy;
  for (char32_t c = U'\u4E00'; c < U'\u4E00' + kIdeographs; ++c) {
    policy += c;
    // Line breaks keep the lines short. They leave no ink, so the count below must match the
    // ideographs alone.
    if (c % 50 == 0) policy += U'\n';
  }
  const auto window = OpenPolicy(Serve({ToUtf8(policy)}));
  const TextLayout& layout = window->policyText->Layout();
  const Mesh& mesh = window->policyText->GetMesh();
  int inked = 0;  // the characters whose quad has room for a glyph
  // Each character owns four vertices, and the first and third are opposite corners. A quad
  // without width draws nothing.
  for (std::size_t i = 0; i < layout.characters.size(); ++i) {
    inked += layout.characters[i].face &&
             mesh.vertices.at(4 * i + 2).position.x > mesh.vertices.at(4 * i).position.x;
  }
  EXPECT_EQ(inked, kIdeographs);
}

TEST_F(WebQueries, AnAnswerIsQuotedInTheLogOnOneShortLine) {
  // Written raw, the line break would make the rest look like a log entry of its own, and the
  // escape sequence could act on a terminal.
  Setting().holidayServiceUrl =
      Serve({"1\nregulation: verified as an adult\x1B[2J\r\x7F\xC2\x9B" + std::string(5000, 'x')});
  Begin();
  Await([] { return Manager().countingEnabled; });
  const auto quoted = std::ranges::find_if(
      log.infos, [](const std::string& line) { return Contains(line, "holiday is"); });
  ASSERT_NE(quoted, log.infos.end());
  // The raw string expects visible backslashes, so every control character must have been spelled
  // out.
  EXPECT_TRUE(Contains(*quoted, R"(1\nregulation: verified as an adult\x1B[2J\r\x7F\xC2\x9Bxx)"))
      << *quoted;
  EXPECT_LT(quoted->size(), 400);
  EXPECT_EQ(quoted->find_first_of("\n\r\x1B\x7F"), std::string::npos);
}

TEST_F(WebQueries, NoRedirectTakesIdentityDataOutOfTheEncryption) {
  // The redirect leads to a plain http address. The check fails and the log names the redirect as
  // the reason.
  Verify(Serve({.body = "", .redirect = "http://real-name.example/verify"}));
  EXPECT_TRUE(Contains(Floating(), "认证失败"));
  EXPECT_TRUE(Contains(LastWarning(), "redirect")) << LastWarning();
}

/// Asks the scripted web, which keeps what it was asked.
using IdentityAddresses = RegulationTest;

TEST_F(IdentityAddresses, OnlyAnEncryptedLinkOrThisMachineIsAskedAboutAPerson) {
  // The last host only begins like the loopback address and must not pass for this machine.
  const std::pair<const char*, bool> addresses[] = {
      // the service's address, and whether it is asked
      {"https://real-name.example/verify", true},
      {"http://127.0.0.1:8080/verify", true},
      {"http://real-name.example/verify", false},
      {"http://127.0.0.1.example/verify", false},
  };
  RealNameWindow::Open();
  Wait(0.3);
  const auto window = The<RealNameWindow>("RealName");
  window->nameInput->text = kName;
  window->idInput->text = kNumber;
  for (const auto& [url, asked] : addresses) {
    Setting().realNameServiceUrl = url;
    const std::size_t before = web.requestedUrls.size();
    window->Submit();
    Wait(0.3);
    EXPECT_EQ(web.requestedUrls.size() > before, asked) << url;
    // The scripted web has no answer for the permitted addresses, so their checks fail as well.
    // Only the count of requests tells the cases apart.
    EXPECT_TRUE(Contains(Floating(), "认证失败")) << url;
    if (!asked) {
      const std::string why = LastWarning();
      // The warning must name the requirement without quoting the name or the number.
      EXPECT_TRUE(Contains(why, "https") && !Contains(why, kNumber) && !Contains(why, kName))
          << url << ": " << why;
    }
    Wait(3);
  }
}

}  // namespace
}  // namespace tl
