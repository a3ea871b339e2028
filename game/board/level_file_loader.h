#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/named_enum.h"
#include "game/board/level_grid.h"

namespace tl {

/// The level list. What follows "File_" is the name of the level's file.
NAMED_ENUM(LevelFileId, File_lvl01, File_lvl02, File_lvl03, File_lvl04, File_lvl05, File_lvl06,
           File_lvl07, File_lvl08, File_lvl09, File_lvl10, File_lvl11, File_lvl12, File_lvl13,
           File_lvl14, File_lvl15, File_lvl16, File_lvl17, File_lvl18, File_lvl19, File_lvl20,
           File_lvl21, File_lvl22, File_lvl23, File_lvl24, File_lvl25, File_lvl26, File_lvl27,
           File_lvl28, File_lvl29, File_lvl30, File_lvl31);

/// Reads levels, by the rule of `LevelText`.
namespace LevelFileLoader {

/// The resource path of every level, in playing order.
std::vector<std::string> LevelNames();
/// "lvl01" from "levels/lvl01".
std::string LevelName(const std::string& path);
std::vector<std::string> LevelNameList();

/// Throws `DataError` when there is no such resource.
std::string LoadFromResources(const std::string& path);
/// None, with an error in the log, when there is no such file.
std::optional<std::string> ReadFile(const std::string& file);
std::optional<std::string> LoadText(const std::string& path, bool fromResources);

/// Cells of any size, as the text has them. Throws `DataError`, naming the place, where the text
/// breaks the rule.
CellArray ParseCells(std::string_view text);

/// The level at a resource path, with its pictures cut to their cards. Throws `DataError` unless it
/// is a level of the shipped size and every card has a picture.
LevelGrid Parse(const std::string& path);

/// The prefabs of a level's pictures.
std::vector<Ref<CardVisual>> LoadCardAssets(const std::string& levelName);

}  // namespace LevelFileLoader
}  // namespace tl
