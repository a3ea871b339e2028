#pragma once

#include <vector>

#include "framework/text/language_follower.h"
#include "framework/text/language_id.h"

namespace tl {

struct LanguageValuePair {
  LanguageId language = LanguageId::None;
  float value = 0;

  static void Describe(Type<LanguageValuePair>& type);
};

/// Gives the object's rich text a line spacing for each language.
class LocalizedTmpValue : public LanguageFollower {
 public:
  std::vector<LanguageValuePair> Pairs;

  /// The last pair for the current language holds; a language without one keeps the spacing as it
  /// is. With no pairs at all the spacing is 0.
  void Apply();

  static void Describe(Type<LocalizedTmpValue>& type);

 protected:
  void FollowLanguage() override { Apply(); }
};

}  // namespace tl
