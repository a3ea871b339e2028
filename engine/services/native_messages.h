#pragma once

#include <string>
#include <string_view>

// What native code has for speaking to the engine.

namespace tl {

/// An information line in the log. Main thread only.
void NSLog(std::string_view line);

/// From any thread. At the start of the next frame, the active object of that name gets the
/// message.
void UnitySendMessage(std::string object, std::string method, std::string text);

/// For the frame loop.
void DeliverNativeMessages();
void DropNativeMessages();

}  // namespace tl
