#pragma once

#include <functional>

#include "engine/core/device_profile.h"

namespace tl {

/// Gives a variable's value, or null.
using Environment = std::function<const char*(const char* name)>;

/// Sets the language and the decimal mark from the locale variables. Only their text is read, so
/// the locale need not be installed.
void ReadLocale(const Environment& environment, DeviceProfile& profile);

}  // namespace tl
