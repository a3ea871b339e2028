/*
 * Makes a clip by asking the audio device for its length, so an unplayable sound already fails at
 * loading.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_device.h"
#include "engine/core/device.h"

namespace tl {

AssetRef<AudioClip> AudioClip::FromFile(const ResourceFile& file) {
  const float length = Device<AudioDevice>::Get().LengthOf(file.file);
  return MakeAsset<AudioClip>(AudioClip{file.Name(), file.file, length});
}

}  // namespace tl
