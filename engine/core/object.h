#pragma once

#include <string>
#include <utility>

namespace tl {

class Object;
class TypeInfo;
template <class T>
class Type;

/// Says whether an object still exists, however long ago it was freed. Main thread only.
class Lifeline {
 public:
  Lifeline() = default;
  explicit Lifeline(const Object* object);
  Lifeline(const Lifeline& other) : state_(other.state_) {
    if (state_) ++state_->holders;
  }
  Lifeline& operator=(Lifeline other) {
    std::swap(state_, other.state_);
    return *this;
  }
  ~Lifeline() {
    if (state_) Release();
  }

  bool IsAlive() const { return state_ && state_->alive; }

 private:
  friend class Object;
  struct State {
    int holders = 1;
    bool alive = true;
  };
  void Release();

  State* state_ = nullptr;
};

/// The root of everything that a `Ref` can hold and a scene file can name.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  bool IsAlive() const { return lifeline_.IsAlive(); }

  /// The description of the object's own class. Throws when the class was never registered.
  const TypeInfo& GetType() const;

  /// Names the object in messages.
  virtual std::string Path() const;

  /// How many `Ref`s hold the object.
  int ReferenceCount() const { return lifeline_.state_->holders - 1; }

  /// How many objects are in memory.
  static int LiveCount();

 protected:
  /// Turns every `Ref` false. The memory stays valid until its owner frees it.
  void MarkDestroyed() { lifeline_.state_->alive = false; }

 private:
  friend class Lifeline;
  Lifeline lifeline_;
};

}  // namespace tl
