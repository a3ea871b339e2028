/*
 * Counts listener targets as they come and go, and decides when two listeners are the same.
 */
#include "engine/core/listener.h"

namespace tl {
namespace {

int liveListeners = 0;

}  // namespace

ListenerBase::Target::Target() { ++liveListeners; }

ListenerBase::Target::~Target() { --liveListeners; }

int ListenerBase::LiveCount() { return liveListeners; }

bool ListenerBase::operator==(const ListenerBase& other) const {
  if (target_ == other.target_) return true;
  // Without the last test, two different lambdas of one owner would compare equal.
  if (!target_ || !other.target_ || target_->function == ErasedPointer{}) return false;
  return target_->owner == other.target_->owner && target_->function == other.target_->function;
}

}  // namespace tl
