#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/static.h"
#include "engine/services/stored_map.h"

/// The settings store. A getter gives `fallback` when the key is absent or holds another kind.
namespace tl::PlayerPrefs {

inline constexpr char kFile[] = "settings.json";

std::string GetString(std::string_view key, std::string_view fallback = {});
void SetString(std::string_view key, std::string_view value);
int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);
float GetFloat(std::string_view key, float fallback = 0);
void SetFloat(std::string_view key, float value);

/// Has each save from now on join the key's text with what the file holds there by then, until
/// one keeps it, and then calls `kept`. Until then a read of the key gives what the file holds.
void JoinString(std::string_view key, StoredMap::TextJoin join, std::function<void()> kept);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the changes to the disk; false when that failed, and then the error log says why. The run
/// saves too, when it is paused and when it ends.
bool Save();

/// Takes in what another program has written to the file by now, except under keys with changes
/// not yet saved. A save does so too, before it writes.
void TakeInOutsideChanges();
/// Raised when another program has changed the file, once its values are taken in. The run looks
/// for that twice a second.
inline Static<Event<>> ChangedOutside;
/// For the frame loop. Does nothing until the store is first used.
void Watch();

/// Whether changes could be written to the disk now. When not, the error log says why, with the
/// file's path.
bool CanSave();

}  // namespace tl::PlayerPrefs
