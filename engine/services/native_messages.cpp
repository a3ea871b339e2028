#include "engine/services/native_messages.h"

#include <mutex>

#include "engine/core/debug.h"
#include "engine/scene/game_object.h"

namespace tl {
namespace {

// Not a `Static`, which only the main thread may touch. The end of a run empties it.
std::mutex mutex;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> TakeAll() {
  const std::scoped_lock lock(mutex);
  return std::exchange(queue, {});
}

}  // namespace

void NSLog(std::string_view line) { Debug::Write(LogLevel::Info, line); }

void PostToMainThread(std::function<void()> call) {
  const std::scoped_lock lock(mutex);
  queue.push_back(std::move(call));
}

void UnitySendMessage(std::string object, std::string method, std::string text) {
  PostToMainThread([name = std::move(object), method = std::move(method), text = std::move(text)] {
    const Ref<GameObject> receiver = GameObject::Find(name);
    if (!receiver) return Debug::LogWarning("No object '{}' for the message {}", name, method);
    receiver->SendMessage(method, text);
  });
}

void DeliverNativeMessages() {
  for (const auto& call : TakeAll()) {
    try {
      call();
    } catch (const std::exception& error) {
      Debug::LogError("A call from native code failed: {}", error.what());
    }
  }
}

void DropNativeMessages() { TakeAll(); }

}  // namespace tl
