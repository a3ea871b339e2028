/*
 * Registers the component, with its fields described by DescribeText.
 */
#include "engine/ui/text.h"

#include "engine/text/text_fields.h"

namespace tl {

REGISTER_TYPE(Text, TextGraphic);
void Text::Describe(Type<Text>& type) { DescribeText(type); }

}  // namespace tl
