#pragma once

#include <functional>
#include <optional>
#include <string>

/// The game's side of the phone's shared key-value store. On any other platform it is inert: writes
/// are dropped, no key exists, and every read gives the empty text.
namespace tl::CloudKeyValueStore {

/// Until this has run the native store keeps nothing. A change made on another device arrives as
/// the named message, with an empty text, on the named object.
void Init(const std::string& gameObjectName, const std::string& handlerMethodName);
bool Initialised();

/// On the phone, unless the application manager has it switched off; initialised or not.
bool IsEnabled();

void SaveString(const std::string& key, const std::string& value);
bool HasString(const std::string& key);
std::string GetString(const std::string& key, const std::string& fallback);
void DeleteString(const std::string& key);
/// Joins what `join` makes of the stored text (none when there is none) into the store at once,
/// and again at each synchronisation until one keeps it; `kept` is then called. Until then the key
/// reads as the devices stored it.
void JoinString(const std::string& key,
                std::function<std::string(const std::optional<std::string>&)> join,
                std::function<void()> kept);
/// Takes in what other devices have written by now, and writes what is not yet written. False when
/// that failed. Off the phone it does nothing, and so never fails.
bool Synchronize();

}  // namespace tl::CloudKeyValueStore
