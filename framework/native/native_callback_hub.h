#pragma once

#include <atomic>
#include <optional>

#include "engine/core/listener.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

/// What a data message from native code says.
struct NativeCallbackRecord {
  int code = 0;
  std::string message;

  static void Describe(Type<NativeCallbackRecord>& type);
};

/// Where an integration registers to hear from native code, which sends its messages to the
/// `NativeCallbackReceiver`.
class NativeCallbackHub {
 public:
  /// An empty message gives no record.
  using DataHandler = Listener<const std::optional<NativeCallbackRecord>&>;

  static NativeCallbackHub& Instance();

  bool Initialised() const { return initialised_; }
  /// Only the first call counts, and so only its callback.
  void Init(UnityAction messageCallback = {});
  /// Throws std::logic_error before `Init`.
  void RequireInit() const;

  /// Needs `Init`.
  void SetDataCallback(DataHandler callback);
  template <class Owner, class F>
  void SetDataCallback(const Owner& owner, F function) {
    SetDataCallback(DataHandler(owner, std::move(function)));
  }

  void RaiseMessage() const { MessageCallback(); }
  void RaiseData(const std::optional<NativeCallbackRecord>& record) const { DataCallback(record); }

 private:
  std::atomic<bool> initialised_ = false;
  UnityAction MessageCallback;
  DataHandler DataCallback;
};

/// Lives on an object that outlasts every scene, and passes native messages on to the hub.
class NativeCallbackReceiver : public MonoBehaviour {
 public:
  static constexpr char kObjectName[] = "NativeCallbackReceiver";

  /// Once in a run.
  static void EnsureCreated();

  void OnMessage();
  /// The JSON text of a `NativeCallbackRecord`.
  void OnData(const std::string& text);
  /// Accepted, so that native code may send them, and ignored.
  void OnNativeOpened() {}
  void OnNativeClosed() {}

  static void Describe(Type<NativeCallbackReceiver>& type);
};

}  // namespace tl
