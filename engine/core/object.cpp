/*
 * Counts the objects in memory and gives each one a separately allocated Lifeline state, which the
 * last holder deletes.
 */
#include "engine/core/object.h"

#include "engine/core/describe.h"

namespace tl {
namespace {

int liveObjects = 0;

}  // namespace

REGISTER_TYPE(Object, void);

Lifeline::Lifeline(const Object* object) {
  if (object) *this = object->lifeline_;
}

void Lifeline::Release() {
  if (--state_->holders == 0) delete state_;
}

Object::Object() {
  lifeline_.state_ = new Lifeline::State;
  ++liveObjects;
}

Object::~Object() {
  // References may keep the state after the object is gone, so it must say so first.
  MarkDestroyed();
  --liveObjects;
}

const TypeInfo& Object::GetType() const { return TypeInfo::Of(typeid(*this)); }

std::string Object::Path() const { return ReadableName(typeid(*this)); }

int Object::LiveCount() { return liveObjects; }

}  // namespace tl
