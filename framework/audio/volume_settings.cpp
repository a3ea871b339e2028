#include "framework/audio/volume_settings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/debug.h"
#include "engine/services/number_text.h"
#include "framework/storage/save_store.h"

namespace tl {
namespace {

constexpr float kDefaultVolume = 1;
constexpr bool kUseCloud = false;

float Stored(const char* key) {
  try {
    const float volume = SaveStore::GetFloat(key, kDefaultVolume, kUseCloud);
    if (std::isfinite(volume)) return std::max(volume, 0.0f);
  } catch (const std::invalid_argument&) {
    // As good as not-a-number.
  }
  // Replaced, or a fade would report it in every frame.
  Debug::LogWarning("The stored {} is not a number; it is reset to {}", key, kDefaultVolume);
  SaveStore::SetFloat(key, kDefaultVolume, kUseCloud);
  return kDefaultVolume;
}

float Cached(const char* key, float& cache) {
  if (cache < 0) cache = Stored(key);
  return cache;
}

void Change(const char* key, float& cache, float volume, const Event<>& changed) {
  // A fade may be passing through the very value that the player sets, so the store has a say too.
  if (volume == cache && FloatText(volume) == FloatText(Stored(key))) return;
  cache = volume;
  SaveStore::SetFloat(key, volume, kUseCloud);
  changed.Raise();
}

}  // namespace

float VolumeSettings::GetSoundVolume() { return Cached(kSoundKey, *SoundVolume); }
float VolumeSettings::GetMusicVolume() { return Cached(kMusicKey, *MusicVolume); }
float VolumeSettings::StoredMusicVolume() { return Stored(kMusicKey); }

void VolumeSettings::SetSoundVolume(float volume) {
  Change(kSoundKey, *SoundVolume, volume, *SoundVolumeChanged);
}

void VolumeSettings::SetMusicVolume(float volume) {
  Change(kMusicKey, *MusicVolume, volume, *MusicVolumeChanged);
}

void VolumeSettings::SetCurrentMusicVolume(float volume) {
  *MusicVolume = volume;
  MusicVolumeChanged->Raise();
}

}  // namespace tl
