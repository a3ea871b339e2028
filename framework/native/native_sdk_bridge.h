#pragma once

#include "engine/core/listener.h"
#include "engine/core/static.h"
#include "engine/scene/mono_behaviour.h"
#include "engine/services/android_interop.h"

/// For native code to call, from any thread; the result arrives in the next frame. `text` is UTF-8,
/// or null for the empty text.
extern "C" void sdkOnNativeResult(int code, const char* text);

namespace tl {

/// Hears a result of the platform's SDK: a code and a message.
using NativeResultHandler = Listener<int, const std::string&>;

/// The way to a platform's SDK: calls on Android's current activity, and results from the phone.
class NativeSdkBridge : public MonoBehaviour {
 public:
  static inline Static<NativeResultHandler> ResultHandler;
  static inline Static<bool> Ready;

  static void MarkReady() { *Ready = true; }
  /// With no handler set, the result is logged and dropped.
  static void OnNativeResult(int code, const std::string& text);

  void ConnectAndroid();
  /// Both throw `NullReferenceError` unless `ConnectAndroid` has found an activity.
  void CallWithResult();
  void CallPlain();

  static void Describe(Type<NativeSdkBridge>& type);

 private:
  AndroidJavaObject& Activity() const;

  std::shared_ptr<AndroidJavaObject> activity_;
};

/// Stands in for the SDK on the platforms that have none.
class NativeSdkStub : public MonoBehaviour {
 public:
  void Init() {}
  void Login() {}
  void Logout() {}
  void Pause() {}
  void Resume() {}
  void Exit() {}
  int ChannelId() const { return -1; }
};

/// Receives the SDK's results on Android.
class NativeSdkCallbackProxy : public AndroidJavaProxy {
 public:
  static constexpr char kResultMethod[] = "onResult";

  explicit NativeSdkCallbackProxy(NativeResultHandler handler);

  /// Ignores any other method. Throws std::out_of_range for fewer than two arguments, and
  /// std::bad_variant_access unless they are a number and a text.
  AndroidValue Invoke(const std::string& method, const AndroidArguments& arguments) override;

 private:
  NativeResultHandler handler_;
};

}  // namespace tl
