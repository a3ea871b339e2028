#pragma once

#include "engine/core/unity_event.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

/// Writes each of its callbacks into one shared diary, and lets a test act inside them.
class Probe : public MonoBehaviour {
 public:
  int number = 0;
  Ref<Probe> other;
  UnityEvent onPoke;
  Event<std::string> Called;

  /// "a.Awake a.OnEnable ", since it was last taken.
  static std::string TakeDiary();
  void Note(const std::string& what);

  static void Describe(Type<Probe>& type);

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Called.Raise("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

}  // namespace tl
