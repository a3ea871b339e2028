/*
 * Tells whether a name is among those compiled into the build, and holds the phone mode, a flag
 * that can change at run time.
 */
#include "framework/text/build_switches.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/static.h"

namespace tl::BuildSwitches {
namespace {

Static<bool> iosMode;

}  // namespace

bool Contains(std::string_view name) { return std::count(Names.begin(), Names.end(), name) > 0; }

bool IosMode() { return *iosMode; }

void SetIosMode(bool on) {
  *iosMode = on;
  Debug::Log("The phone mode was set");
}

}  // namespace tl::BuildSwitches
