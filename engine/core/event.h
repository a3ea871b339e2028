#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/listener.h"

namespace tl {

/// The list behind every `Event`. It is never changed in place: add and remove replace the whole
/// snapshot by compare-and-swap, so a listener may do either while the event is being raised.
class EventBase {
 public:
  EventBase();
  EventBase(const EventBase& other);
  EventBase& operator=(const EventBase& other);
  ~EventBase();

  void Clear();

  /// Counts the listeners whose owner still exists.
  int ListenerCount() const;

 protected:
  using Snapshot = std::shared_ptr<const std::vector<ListenerBase>>;

  Snapshot Current() const;
  void Insert(const ListenerBase& listener);
  void Erase(const ListenerBase& listener);

 private:
  template <class Change>
  void Replace(Change change);

  std::atomic<Snapshot> listeners_;
};

/// The one multicast list. Listeners are called in the order added; see `Listener` for their forms.
///
///     Paused->Add(this, &Clock::Stop);
///     Paused->Remove(this, &Clock::Stop);
template <class... Args>
class Event : public EventBase {
 public:
  void Add(const Listener<Args...>& listener) { Insert(listener); }
  template <class Owner, class F>
  void Add(const Owner& owner, F function) {
    Add(Listener<Args...>(owner, std::move(function)));
  }

  /// Removes it however often it was added.
  void Remove(const Listener<Args...>& listener) { Erase(listener); }
  template <class Owner, class F>
  void Remove(const Owner& owner, F function) {
    Remove(Listener<Args...>(owner, function));
  }

  void Raise(Args... args) const {
    const Snapshot snapshot = Current();
    if (!snapshot) return;
    for (const ListenerBase& listener : *snapshot) Listener<Args...>::Call(listener, args...);
  }
};

}  // namespace tl
