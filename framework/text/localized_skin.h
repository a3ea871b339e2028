#pragma once

#include "framework/text/language_follower.h"

namespace tl {

/// Dresses the object's `SkeletonGraphic` in the skin named after the language. Only the two
/// Chinese languages have skins of their own; all others wear the English one.
class LocalizedSkin : public LanguageFollower {
 public:
  void Apply();

  static void Describe(Type<LocalizedSkin>& type);

 protected:
  void FollowLanguage() override { Apply(); }
};

}  // namespace tl
