/*
 * Routes messages from native code to the callbacks that an integration has registered. `Init`
 * comes first: it creates the receiver object and stores the message callback, and
 * `SetDataCallback` throws without it. Native code then calls the receiver's methods by name, and
 * these pass the message, or the record parsed from its JSON, to the hub.
 */
#include "framework/native/native_callback_hub.h"

#include <mutex>

#include "engine/core/static.h"
#include "engine/services/json_utility.h"

namespace tl {
namespace {

std::mutex hubLock;
Static<NativeCallbackHub> hub;
Static<std::atomic<bool>> receiverCreated;

}  // namespace

void NativeCallbackRecord::Describe(Type<NativeCallbackRecord>& type) {
  type.Field("code", &NativeCallbackRecord::code).Field("message", &NativeCallbackRecord::message);
}

NativeCallbackHub& NativeCallbackHub::Instance() {
  // The lock covers only the access to `hub`. It is released on return, so calls on the hub itself
  // run outside it.
  const std::scoped_lock lock(hubLock);
  return *hub;
}

void NativeCallbackHub::Init(UnityAction messageCallback) {
  // The exchange tests and sets in one step, so of two calls at once only one goes on.
  if (initialised_.exchange(true)) return;
  NativeCallbackReceiver::EnsureCreated();
  MessageCallback = std::move(messageCallback);
}

void NativeCallbackHub::RequireInit() const {
  if (!initialised_) throw std::logic_error("NativeCallbackHub is used before its Init");
}

void NativeCallbackHub::SetDataCallback(DataHandler callback) {
  RequireInit();
  DataCallback = std::move(callback);
}

REGISTER_TYPE(NativeCallbackReceiver, MonoBehaviour);

void NativeCallbackReceiver::Describe(Type<NativeCallbackReceiver>& type) {
  // These names are what native code addresses, so renaming one here breaks its sender.
  type.Method("OnMessage", &NativeCallbackReceiver::OnMessage)
      .Method("OnData", &NativeCallbackReceiver::OnData)
      .Method("OnNativeOpened", &NativeCallbackReceiver::OnNativeOpened)
      .Method("OnNativeClosed", &NativeCallbackReceiver::OnNativeClosed);
}

void NativeCallbackReceiver::EnsureCreated() {
  // This flag is separate from the hub's own, so a direct call before `Init` still leaves a single
  // receiver.
  if (receiverCreated->exchange(true)) return;
  const Ref<GameObject> object = GameObject::Create(kObjectName);
  object->AddComponent<NativeCallbackReceiver>();
  // Without this the object would go with its scene, and later messages would find no receiver.
  DontDestroyOnLoad(object);
}

void NativeCallbackReceiver::OnMessage() { NativeCallbackHub::Instance().RaiseMessage(); }

void NativeCallbackReceiver::OnData(const std::string& text) {
  NativeCallbackHub::Instance().RaiseData(JsonUtility::FromJson<NativeCallbackRecord>(text));
}

}  // namespace tl
