/*
 * Adding and removing both go through Replace, which edits a private copy of the list and then
 * swaps it in. A raise under way keeps the snapshot it began with, so a listener removed meanwhile
 * is still called that once.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace tl {

EventBase::EventBase() = default;

EventBase::EventBase(const EventBase& other) : listeners_(other.Current()) {}

EventBase& EventBase::operator=(const EventBase& other) {
  listeners_ = other.Current();
  return *this;
}

EventBase::~EventBase() = default;

void EventBase::Clear() { listeners_ = Snapshot{}; }

int EventBase::ListenerCount() const {
  const Snapshot snapshot = Current();
  if (!snapshot) return 0;
  return static_cast<int>(std::count_if(snapshot->begin(), snapshot->end(),
                                        [](const ListenerBase& each) { return bool{each}; }));
}

EventBase::Snapshot EventBase::Current() const { return listeners_.load(); }

template <class Change>
void EventBase::Replace(Change change) {
  Snapshot seen = Current();
  Snapshot next;
  // When another change got in first, the failed exchange loads that newer list into `seen` and
  // the edit is redone on it, so `change` may run more than once.
  do {
    auto listeners = seen ? *seen : std::vector<ListenerBase>{};
    change(listeners);
    // Listeners whose owner is gone leave the list here, at the next add or remove.
    std::erase_if(listeners, [](const ListenerBase& each) { return !each; });
    next = std::make_shared<const std::vector<ListenerBase>>(std::move(listeners));
  } while (!listeners_.compare_exchange_weak(seen, next));
}

void EventBase::Insert(const ListenerBase& listener) {
  Replace([&](auto& listeners) { listeners.push_back(listener); });
}

void EventBase::Erase(const ListenerBase& listener) {
  Replace([&](auto& listeners) { std::erase(listeners, listener); });
}

}  // namespace tl
