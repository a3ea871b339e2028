#pragma once

#include <functional>
#include <string>
#include <string_view>

// What native code has for speaking to the engine.

namespace tl {

/// An information line in the log. Main thread only.
void NSLog(std::string_view line);

/// From any thread. The call is made at the start of the next frame; what it throws is logged.
void PostToMainThread(std::function<void()> call);

/// Posts a message for the active object of that name.
void UnitySendMessage(std::string object, std::string method, std::string text);

/// For the frame loop.
void DeliverNativeMessages();
void DropNativeMessages();

}  // namespace tl
