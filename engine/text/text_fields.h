/*
 * Adds the shared text fields to a component's type description and returns that description, so
 * that the caller can chain more fields.
 */
#pragma once

#include "engine/core/describe.h"
#include "engine/text/font.h"
#include "engine/text/text_block.h"

namespace tl {

/// Describes the fields that all text components share.
template <class T>
Type<T>& DescribeText(Type<T>& type) {
  // `alignment` comes from neither TextFormat nor TextBlock, so T has to supply it, as TextMesh
  // does.
  return type.Field("text", &T::text)
      .Field("font", &T::font)
      .Field("fontSize", &T::fontSize)
      .Field("minFontSize", &T::minFontSize)
      .Field("spare", &T::spare)
      .Field("bold", &T::bold)
      .Field("alignment", &T::alignment)
      .Field("characterSpacing", &T::characterSpacing)
      .Field("lineSpacing", &T::lineSpacing)
      .Field("wordWrap", &T::wordWrap)
      .Field("overflow", &T::overflow)
      .Field("richText", &T::richText);
}

}  // namespace tl
