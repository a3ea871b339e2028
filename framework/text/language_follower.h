#pragma once

#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

/// The base of components that keep something in step with the language while they are enabled.
class LanguageFollower : public RuvoBehaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// On being enabled, and at every change of language.
  virtual void FollowLanguage() = 0;
};

}  // namespace tl
