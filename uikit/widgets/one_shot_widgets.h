#pragma once

#include <string>

#include "framework/behaviour/ruvo_behaviour.h"

// Components that do one thing to their object, at its start or whenever they are enabled.

namespace tl {

class TextBlock;

/// Writes the healthy-play advice into a text, and hides its object unless the device is in
/// Chinese.
class SystemLanguageActivator : public MonoBehaviour {
 public:
  Ref<TextBlock> text;

  static void Describe(Type<SystemLanguageActivator>& type);

 protected:
  void Start() override;
};

/// Turns the sprite renderer's colour into the opaque grey of the same brightness.
class SpriteGreyscale : public RuvoBehaviour {
 protected:
  void OnEnable() override;
};

/// Makes the renderer cast and receive shadows.
class ShadowsOn : public MonoBehaviour {
 protected:
  void Start() override;
};

class ReturnToMainOnEnable : public RuvoBehaviour {
 protected:
  void OnEnable() override;
};

/// Spells the object's name, each character in bold, into the first rich text on or below it.
class NameSpellLabel : public RuvoBehaviour {
 public:
  /// Gives what it wrote; without a text, the plain name.
  std::string Spell();

 protected:
  void Start() override;
};

}  // namespace tl
