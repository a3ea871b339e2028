#include "game/flow/level_music.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "framework/app/app_manager.h"
#include "game/board/progress_data.h"
#include "game/flow/level_flow_manager.h"

namespace tl {

REGISTER_TYPE(LevelMusic, MonoBehaviour);

void LevelMusic::Describe(Type<LevelMusic>& type) {
  type.Field("tracks", &LevelMusic::tracks)
      .Field("category", &LevelMusic::category)
      .Field("fadeCurve", &LevelMusic::fadeCurve)
      .Method("PlayForLevel", &LevelMusic::PlayForLevel)
      .Method("PlayNext", &LevelMusic::PlayNext);
}

void LevelMusic::PlayForLevel() {
  const int count = static_cast<int>(tracks.size());
  const int levelsEach = count > 0 ? ProgressData::levelCount / count : 0;
  const int index = levelsEach > 0 ? *LevelFlowManager::CurrentLevelIndex / levelsEach : 0;
  Play(std::min(index, count - 1));
}

void LevelMusic::PlayNext() try {
  ++nextIndex;
  Play(tracks.empty() ? -1 : nextIndex % static_cast<int>(tracks.size()));
} catch (const std::exception& error) {
  Debug::Log("the next track cannot be played: {}", error.what());
}

void LevelMusic::Play(int index) {
  const SoundName track = tracks.at(static_cast<std::size_t>(index));
  AppManager::Instance()->CrossFadeMusic(fadeCurve,
                                         Resources::Load<AudioClip>(ClipPathOf(category, track)));
}

}  // namespace tl
