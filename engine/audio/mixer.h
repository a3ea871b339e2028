#pragma once

#include "engine/assets/asset_ref.h"

namespace tl {

struct AudioClip;
class AudioSource;

/// Keeps the device's voices in step with the sources. Game code goes through `AudioSource`.
namespace Mixer {

inline constexpr int kMaxVoices = 32;

void PlayClip(AudioSource& source);
void PlayOneShot(AudioSource& source, const AssetRef<AudioClip>& clip, float volumeScale);
void Stop(const AudioSource& source);
bool IsPlaying(const AudioSource& source);

/// Starts the frame's new sounds and passes on its changes. The frame loop calls it.
void EndFrame();
/// While the application is put away, no frame runs, so this is heard at once.
void SetPaused(bool paused);

}  // namespace Mixer
}  // namespace tl
