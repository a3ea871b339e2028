#pragma once

#include "engine/core/named_enum.h"
#include "framework/audio/enum_label_attribute.h"

namespace tl {

/// The folders under resources/audio.
NAMED_ENUM(SoundCategory, Music, Effects);

/// The clips in them.
NAMED_ENUM(SoundName, None, MenuMusic, GameMusic, BackgroundMusic1, BackgroundMusic2,
           BackgroundMusic3, BackgroundMusic4, Title, LevelSelect, BoxClose, BoxOpen, CardDrag,
           ButtonPress, CardFlip, Victory, Menu, FlyingPaper, BirdReturn, BirdReturnCall,
           BirdFlyAway, CardDrop, CardFail);

/// The label of a field that chooses the music to play.
inline constexpr char kChooseMusicLabel[] = "选择播放的音乐";

EnumLabelAttribute LabelOf(SoundName sound);

/// The clip's resource path.
std::string ClipPathOf(SoundCategory category, SoundName sound);

}  // namespace tl
