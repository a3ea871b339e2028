/*
 * Connects the game with the platform's SDK in both directions. Outgoing calls need
 * `ConnectAndroid` first, as they run on the activity it stores. Results come in by two paths that
 * meet in `Deliver`: the C function goes to the main thread and the static `ResultHandler`, while
 * the Java proxy uses the handler it was built with.
 */
#include "framework/native/native_sdk_bridge.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/core/errors.h"
#include "engine/services/native_messages.h"

void sdkOnNativeResult(int code, const char* text) {
  // The text is copied before the call returns, because the lambda runs later, when the caller's
  // buffer may be gone. A null pointer must not reach the `std::string` constructor, so it becomes
  // the empty text.
  tl::PostToMainThread([code, message = std::string(text ? text : "")] {
    tl::NativeSdkBridge::OnNativeResult(code, message);
  });
}

namespace tl {
namespace {

constexpr char kHostClass[] = "throughline.GameHost";
constexpr char kCallbackInterface[] = "throughline.SdkCallback";

void Deliver(const NativeResultHandler& handler, int code, const std::string& text) {
  if (!handler) Debug::LogWarning("The native result {} has no handler, and is dropped", code);
  handler(code, text);
}

}  // namespace

REGISTER_TYPE(NativeSdkBridge, MonoBehaviour);
REGISTER_TYPE(NativeSdkStub, MonoBehaviour);

void NativeSdkBridge::Describe(Type<NativeSdkBridge>& type) {
  type.Method("ConnectAndroid", &NativeSdkBridge::ConnectAndroid)
      .Method("CallWithResult", &NativeSdkBridge::CallWithResult)
      .Method("CallPlain", &NativeSdkBridge::CallPlain);
}

void NativeSdkBridge::OnNativeResult(int code, const std::string& text) {
  Deliver(*ResultHandler, code, text);
}

void NativeSdkBridge::ConnectAndroid() {
  // The class and field are looked up by name at run time, so the Java side has to keep both
  // names.
  activity_ = AndroidJavaClass(kHostClass).GetStatic("currentActivity");
}

void NativeSdkBridge::CallWithResult() {
  // The SDK is started with the application's context, which the activity is asked for first.
  Activity().Call("initSdk", {Activity().Call("getApplicationContext", {})});
}

void NativeSdkBridge::CallPlain() { Activity().Call("exitSdk", {}); }

AndroidJavaObject& NativeSdkBridge::Activity() const {
  if (!activity_) throw NullReferenceError("the SDK bridge has no Android activity");
  return *activity_;
}

NativeSdkCallbackProxy::NativeSdkCallbackProxy(NativeResultHandler handler)
    : AndroidJavaProxy(kCallbackInterface), handler_(std::move(handler)) {}

AndroidValue NativeSdkCallbackProxy::Invoke(const std::string& method,
                                            const AndroidArguments& arguments) {
  if (method == kResultMethod) {
    // `at` checks the length, and as it runs first it also covers the unchecked `arguments[0]`
    // below.
    const AndroidValue& text = arguments.at(1);
    Deliver(handler_, std::get<int>(arguments[0]), std::get<std::string>(text));
  }
  // The Java method gets no value back, whether or not it was handled.
  return {};
}

}  // namespace tl
