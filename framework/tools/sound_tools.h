#pragma once

#include "engine/audio/audio_source.h"

namespace tl::CommonTools {

/// Plays the clip once, scaled by the player's sound volume, on the one source at the listener; the
/// pitch is that source's. Gives the source, or none when nothing is played.
Ref<AudioSource> PlaySound(const AssetRef<AudioClip>& clip, float volume = 1, float pitch = 1);

}  // namespace tl::CommonTools
