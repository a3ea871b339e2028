/*
 * Turns a sound into its label, looked up by position in a table, and into its resource path,
 * built from the names of the members. Renaming a member therefore changes the path its clip is
 * loaded from, and moving one calls for the same move in the table.
 */
#include "framework/audio/sound_name.h"

#include <array>

namespace tl {

EnumLabelAttribute LabelOf(SoundName sound) {
  // In the order of the members.
  static constexpr std::array kLabels = {"没有",
                                         "MenuMusic",
                                         "GameMusic",
                                         "BackgroundMusic1",
                                         "BackgroundMusic2",
                                         "BackgroundMusic3",
                                         "BackgroundMusic4",
                                         "Title",
                                         "关卡选择",
                                         "关箱",
                                         "开箱",
                                         "拖动卡片",
                                         "按键",
                                         "翻转卡片",
                                         "胜利",
                                         "菜单",
                                         "飞纸",
                                         "鸟回来",
                                         "鸟回来mp3",
                                         "鸟飞走",
                                         "放下卡片",
                                         "卡片失败"};
  // CardFail must stay the last member: its value 21 plus 1 equals the 22 labels. This catches a
  // missing or surplus label but not two that are swapped.
  static_assert(kLabels.size() == static_cast<std::size_t>(SoundName::CardFail) + 1);
  // A value outside the enumeration makes `at` throw instead of reading past the table.
  return EnumLabelAttribute(kLabels.at(static_cast<std::size_t>(sound)));
}

std::string ClipPathOf(SoundCategory category, SoundName sound) {
  // Music and Title give audio/Music\Title. The two separators differ, so code that splits or
  // compares these paths must expect both.
  return "audio/" + NameOf(category) + "\\" + NameOf(sound);
}

}  // namespace tl
