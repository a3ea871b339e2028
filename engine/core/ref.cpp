/*
 * Throws NullReferenceError, with the holder's readable type name in the message.
 */
#include "engine/core/ref.h"

#include "engine/core/errors.h"
#include "engine/core/type_info.h"

namespace tl {

void ThrowNullReference(const std::type_info& holder) {
  throw NullReferenceError("use of a missing object through " + ReadableName(holder));
}

}  // namespace tl
