/*
 * Calls the native bridges as the platform would and checks what comes back to the game. Messages
 * are addressed to an object by its name and arrive in a later Step or Wait, so several tests look
 * for silence first, step, and then look for the effect. Effects are gathered as plain text,
 * either in the inbox component or in the fixture's results, so one comparison proves content,
 * order and number at once.
 */
#include <thread>

#include "engine/core/describe.h"
#include "engine/core/device.h"
#include "engine/core/errors.h"
#include "engine/services/native_messages.h"
#include "engine/services/social.h"
#include "engine/services/ubiquitous_store.h"
#include "framework/native/cloud_entry_points.h"
#include "framework/native/game_center_service.h"
#include "framework/native/native_callback_hub.h"
#include "framework/native/native_sdk_bridge.h"
#include "framework/native/ruvo_view_ctl.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

// A receiver for messages sent by name. OnA and OnC append their letter, so a message delivered
// twice would show as a doubled letter.
struct NativeInbox : MonoBehaviour {
  std::string heard;

  static void Describe(Type<NativeInbox>& type) {
    type.Method(
        "OnA", +[](NativeInbox& self) { self.heard += "A"; });
    type.Method(
        "OnC", +[](NativeInbox& self) { self.heard += "C"; });
  }
};
REGISTER_TYPE(NativeInbox, MonoBehaviour);

class NativeTest : public EngineTest {
 protected:
  template <class T>
  Ref<T> Make() {
    // The tests pass this same object name to the entry points; a message to any other name would
    // miss the component.
    return GameObject::Create("Inbox")->AddComponent<T>();
  }

  // The handler holds a pointer to the fixture and must not be called after the test ends. It
  // joins code and text without a separator: 1 and "Player" become "1Player".
  NativeResultHandler Recorder() {
    return [this](int code, const std::string& text) { results += std::to_string(code) + text; };
  }

  std::string results;
};

TEST_F(NativeTest, OnlyChangesMadeElsewhereArriveAsAMessage) {
  const auto inbox = Make<NativeInbox>();
  icloudInit("Inbox", "OnA");
  icloudSaveString("level", "1");
  Wait(1);
  fileStore.Replace(NSUbiquitousKeyValueStore::kFile, R"({"lev)");  // caught half written
  Wait(1);
  // Neither the game's own save nor an unreadable file may announce a change, and the unreadable
  // one must not cost the values already held.
  EXPECT_EQ(inbox->heard, "");
  EXPECT_TRUE(icloudHasString("level"));

  fileStore.Replace(NSUbiquitousKeyValueStore::kFile, R"({"level":"9"})");
  Wait(2);
  EXPECT_EQ(inbox->heard, "A");
  EXPECT_EQ(RuvoViewCtl::getInstance().icloudGetString("level", ""), "9");
}

TEST_F(NativeTest, AnAlertsButtonsKeepTheirHandles) {
  const auto inbox = Make<NativeInbox>();
  // The button without a label is left out of what is presented, but its handler still belongs to
  // its place in the call.
  RuvoViewCtl::getInstance().showAlert("Inbox", "Title", "Text", "a", "", "c", "OnA", "OnB", "OnC");
  Step();
  EXPECT_EQ(alerts.lastPresented.value().buttons, (std::vector<std::string>{"a", "c"}));
  // The choice counts the buttons shown: 1 is "c", the third one passed, so OnC must answer and
  // not OnB.
  alerts.choice = 1;
  Step();
  EXPECT_EQ(inbox->heard, "C");
}

TEST_F(NativeTest, OneDialogIsOpenAtATime) {
  RuvoViewCtl& plugin = RuvoViewCtl::getInstance();
  plugin.showDialog("First", "");
  plugin.showDialog("Second", "");
  Step();
  EXPECT_EQ(alerts.lastPresented.value().title, "First");
  plugin.closeDialog();
  // Emptied so that a dialog presented late would be noticed: the second request was dropped while
  // the first was open, not queued until its closing.
  alerts.lastPresented.reset();
  Step();
  EXPECT_FALSE(alerts.lastPresented);
  plugin.showDialog("Third", "");
  Step();
  EXPECT_EQ(alerts.lastPresented.value().title, "Third");
}

TEST_F(NativeTest, ScoresCountOnlyOnceSignedIn) {
  const auto service = Make<GameCenterService>();
  // This score is refused and not kept for later; otherwise the board at the end would show 99 and
  // not 31.
  service->ReportScore(99, "boards");
  service->ShowLeaderboard("");
  EXPECT_EQ(log.infos, std::vector<std::string>(2, "The player is not signed in"));

  service->Authenticate(
      [this](bool success, const std::string& name) { Recorder()(success, name); });
  // No Step comes before this check: here the answer arrives within the call itself. The flag
  // turns into the code 1.
  EXPECT_EQ(results, "1Player");
  service->ReportScore(31, "boards");
  // A lower score is accepted but does not replace the better one, so the board still reads 31.
  service->ReportScore(4, "boards");
  EXPECT_EQ(log.infos.back(), "Score reported: True");
  service->ShowLeaderboard("boards");
  Step();
  EXPECT_FALSE(alerts.lastPresented);
  // An empty name lists the scores in an alert, whereas naming a board presents none.
  service->ShowLeaderboard("");
  Step();
  EXPECT_EQ(alerts.lastPresented.value().message, "boards: 31\n");
}

TEST_F(NativeTest, ARefusedSignInReachesTheCallbackLater) {
  // Keeps the callback instead of answering, so that the test decides when the sign-in is refused.
  struct SlowSocial : Social {
    Listener<bool> pending;
    void Authenticate(Listener<bool> done) override { pending = done; }
  } social;
  Device<Social>::Provide(social);
  const auto service = Make<GameCenterService>();
  service->Authenticate(
      [this](bool success, const std::string& name) { Recorder()(success, name); });
  EXPECT_EQ(results, "");
  social.pending(false);
  // A refusal carries an empty name, which leaves the bare code 0.
  EXPECT_EQ(results, "0");
  EXPECT_FALSE(service->IsAuthenticated());
}

TEST_F(NativeTest, TheHubHearsMessagesFromAnyThread) {
  NativeCallbackHub& hub = NativeCallbackHub::Instance();
  const auto onData = [this](const std::optional<NativeCallbackRecord>& record) {
    results += record ? record->message : "-";
  };
  // The hub takes no data callback before Init.
  EXPECT_THROW(hub.SetDataCallback(onData), std::logic_error);
  hub.Init([this] { results += "first "; });
  // A second Init does not replace the first callback: "second " is missing from the results
  // below.
  hub.Init([this] { results += "second "; });
  hub.SetDataCallback(onData);
  NativeCallbackReceiver::EnsureCreated();
  EXPECT_EQ(FindObjectsOfType<NativeCallbackReceiver>().size(), 1u);

  // Joining the thread ensures that everything has been sent before the checks. The results are
  // still empty then, because the callbacks wait for the main thread's Step.
  std::thread([] {
    UnitySendMessage(NativeCallbackReceiver::kObjectName, "OnMessage", "");
    for (const char* text : {R"({"message":"paid"})", "{broken", ""}) {
      UnitySendMessage(NativeCallbackReceiver::kObjectName, "OnData", text);
    }
  }).join();
  EXPECT_EQ(results, "");
  Step();
  // OnMessage gives "first " and the valid record gives "paid". The broken and the empty text add
  // a single "-" between them, and an error about JSON is logged.
  EXPECT_EQ(results, "first paid-");
  EXPECT_NE(TakeErrors().find("JSON"), std::string::npos);
}

TEST_F(NativeTest, AResultWithoutAHandlerIsDropped) {
  sdkOnNativeResult(1, "lost");
  Step();
  EXPECT_EQ(log.warnings.size(), 1u);
  *NativeSdkBridge::ResultHandler = Recorder();
  // The result that came before there was a handler is not delivered afterwards. A null text
  // counts as an empty one, so the last call adds just "3".
  sdkOnNativeResult(2, "好");
  sdkOnNativeResult(3, nullptr);
  Step();
  EXPECT_EQ(results, "2好3");
}

TEST_F(NativeTest, TheBridgeCallsTheActivityOnAndroidOnly) {
  // Logs each call with its first argument, which must be a string, and answers "context" whatever
  // the method.
  struct Activity : AndroidJavaObject {
    std::string calls;
    AndroidValue Call(const std::string& method, const AndroidArguments& arguments) override {
      calls += method + "(" + (arguments.empty() ? "" : std::get<std::string>(arguments[0])) + ")";
      return "context";
    }
  };
  struct Runtime : AndroidRuntime {
    std::shared_ptr<Activity> activity = std::make_shared<Activity>();
    std::shared_ptr<AndroidJavaObject> StaticField(const std::string&,
                                                   const std::string&) override {
      return activity;
    }
  } runtime;
  Device<AndroidRuntime>::Provide(runtime);

  const auto bridge = Make<NativeSdkBridge>();
  // Off Android this connects nothing, so the call after it finds no object. The platform has to
  // be changed before connecting again.
  bridge->ConnectAndroid();
  EXPECT_THROW(bridge->CallPlain(), NullReferenceError);
  profile.platform = RuntimePlatform::Android;
  bridge->ConnectAndroid();
  bridge->CallWithResult();
  bridge->CallPlain();
  // The reply to the first call turns up as the argument of initSdk, which shows that the context
  // is passed on.
  EXPECT_EQ(runtime.activity->calls, "getApplicationContext()initSdk(context)exitSdk()");
}

TEST_F(NativeTest, TheProxyChecksWhatItIsCalledWith) {
  NativeSdkCallbackProxy proxy(Recorder());
  // Methods other than onResult are ignored. For onResult, a missing argument and one of the wrong
  // type fail with different exceptions.
  proxy.Invoke("toString", {});
  EXPECT_THROW(proxy.Invoke("onResult", {1}), std::out_of_range);
  EXPECT_THROW(proxy.Invoke("onResult", {"1", "text"}), std::bad_variant_access);
  proxy.Invoke("onResult", {7, "done"});
  EXPECT_EQ(results, "7done");
}

}  // namespace
}  // namespace tl
