/*
 * Turns on one object of `messages` for each play and, for the timed kind, watches the clock in
 * `Update` to complete it.
 */
#include "framework/windows/message_popup.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/core/time.h"
#include "framework/tools/object_extensions.h"

namespace tl {

REGISTER_TYPE(MessagePopup, CallbackTransition);
REGISTER_TYPE(TimedMessagePopup, MessagePopup);

void MessagePopup::Describe(Type<MessagePopup>& type) {
  type.Field("messages", &MessagePopup::messages).Field("message", &MessagePopup::message);
}

void MessagePopup::OnPlay() {
  const Ref<GameObject> shown = ObjectExtensions::SafeGet(messages, message);
  if (!shown) {
    Debug::LogError("{} has no message {}", Path(), message);
    return Complete();
  }
  // This also turns off the message of an earlier play.
  for (const Ref<GameObject>& object : messages) {
    if (object) object->SetActive(object == shown);
  }
  gameObject->SetActive(true);
}

void TimedMessagePopup::Describe(Type<TimedMessagePopup>& type) {
  type.Field("duration", &TimedMessagePopup::duration);
}

void TimedMessagePopup::OnPlay() {
  // Played at 10 with a duration of 2, it completes at the first `Update` from 12 on.
  endTime_ = Time::UnscaledTime() + duration;
  MessagePopup::OnPlay();
}

void TimedMessagePopup::Update() {
  if (!endTime_ || Time::UnscaledTime() < *endTime_) return;
  // Cleared before `Complete`, whose callback may play this popup again and set a new end.
  endTime_.reset();
  Complete();
}

}  // namespace tl
