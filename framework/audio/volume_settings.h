#pragma once

#include "engine/core/event.h"
#include "engine/core/static.h"

namespace tl {

/// The player's two volumes, 1 at first. They belong to the device, and never go to the cloud.
class VolumeSettings {
 public:
  static constexpr char kSoundKey[] = "SoundVolume";
  static constexpr char kMusicKey[] = "MusicVolume";

  static inline Static<Event<>> SoundVolumeChanged;
  static inline Static<Event<>> MusicVolumeChanged;

  /// A new value is stored, though not flushed, and announced.
  static float GetSoundVolume();
  static void SetSoundVolume(float volume);
  /// During a cross-fade the getter gives the fading volume.
  static float GetMusicVolume();
  static void SetMusicVolume(float volume);

  /// What the player chose, whatever a fade is doing.
  static float StoredMusicVolume();

  /// What is heard now, for a fade to drive; -1 before the first read. It is not stored.
  static float CurrentMusicVolume() { return *MusicVolume; }
  static void SetCurrentMusicVolume(float volume);

  static void ResetCache() { *SoundVolume = *MusicVolume = kNotRead; }

 private:
  static constexpr float kNotRead = -1;

  static inline Static<float> SoundVolume{kNotRead};
  static inline Static<float> MusicVolume{kNotRead};
};

}  // namespace tl
