/*
 * Keeps the list of enabled listeners, which the mixer checks before it gives a sound any gain.
 */
#include "engine/audio/audio_listener.h"

#include "engine/core/describe.h"
#include "engine/scene/active_list.h"

namespace tl {

REGISTER_TYPE(AudioListener, Behaviour);

void AudioListener::OnEnable() { ActiveList<AudioListener>::Add(this); }
void AudioListener::OnDisable() { ActiveList<AudioListener>::Remove(this); }

}  // namespace tl
