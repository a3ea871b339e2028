/*
 * Registers the scrollbar and adds its handle size to the described fields.
 */
#include "engine/ui/scrollbar.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(Scrollbar, SlidingControl);

void Scrollbar::Describe(Type<Scrollbar>& type) { type.Field("size", &Scrollbar::size); }

}  // namespace tl
