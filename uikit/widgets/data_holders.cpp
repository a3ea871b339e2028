/*
 * Registers plain data components and empty tags with the type system, and describes the fields of
 * those that have some.
 */
#include "uikit/widgets/data_holders.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(TextSetHolder, MonoBehaviour);
REGISTER_TYPE(NumberedTweenDriver, TweenGroupDriver);
REGISTER_TYPE(AnchorTag, MonoBehaviour);
REGISTER_TYPE(SlotTag, MonoBehaviour);
REGISTER_TYPE(PlaceholderTag, MonoBehaviour);
REGISTER_TYPE(WidgetTag, RuvoBehaviour);

void TextSetHolder::Describe(Type<TextSetHolder>& type) {
  type.Field("title", &TextSetHolder::title)
      .Field("message", &TextSetHolder::message)
      .Field("accept", &TextSetHolder::accept)
      .Field("decline", &TextSetHolder::decline)
      .Field("postpone", &TextSetHolder::postpone)
      .Field("flag", &TextSetHolder::flag_);
}

// The class has no setter for the number, so a value other than 0 has to come in through this
// field.
void NumberedTweenDriver::Describe(Type<NumberedTweenDriver>& type) {
  type.Field("number", &NumberedTweenDriver::number_);
}

}  // namespace tl
