#pragma once

#include "regulation/anti_setting.h"

namespace tl {

/// Gives the settings asset its menu of commands, with which a tester reaches every state of the
/// regulation by hand.
void DescribeTestCommands(Type<AntiSetting>& type);

}  // namespace tl
