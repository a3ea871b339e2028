#include "engine/services/native_messages.h"

#include <mutex>

#include "engine/core/debug.h"
#include "engine/scene/game_object.h"

namespace tl {
namespace {

struct Message {
  std::string object, method, text;
};

// Not a `Static`, which only the main thread may touch. The end of a run empties it.
std::mutex mutex;
std::vector<Message> queue;

std::vector<Message> TakeAll() {
  const std::scoped_lock lock(mutex);
  return std::exchange(queue, {});
}

}  // namespace

void NSLog(std::string_view line) { Debug::Write(LogLevel::Info, line); }

void UnitySendMessage(std::string object, std::string method, std::string text) {
  const std::scoped_lock lock(mutex);
  queue.push_back({std::move(object), std::move(method), std::move(text)});
}

void DeliverNativeMessages() {
  for (const Message& message : TakeAll()) {
    if (const Ref<GameObject> receiver = GameObject::Find(message.object)) {
      Guarded(*receiver, [&] { receiver->SendMessage(message.method, message.text); });
    } else {
      Debug::LogWarning("No object '{}' for the message {}", message.object, message.method);
    }
  }
}

void DropNativeMessages() { TakeAll(); }

}  // namespace tl
