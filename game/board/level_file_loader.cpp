#include "game/board/level_file_loader.h"

#include "engine/assets/text_asset.h"
#include "engine/core/debug.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/scene/prefab.h"
#include "framework/tools/text_tools.h"
#include "game/cards/card_visual.h"

namespace tl::LevelFileLoader {
namespace {

constexpr const char* kIdMarker = "File_";
constexpr const char* kLevelFolder = "levels/";
constexpr const char* kCardFolder = "cards/";

void AddCardVisuals(LevelGrid& grid) {
  for (const Ref<CardVisual>& visual : LoadCardAssets(grid.levelName)) {
    const std::optional<int> id = TryParseInt(visual->cardId);
    if (!id || grid.FindVisual(*id)) {
      Debug::Log("{}: the card id '{}' is no number, or is taken", grid.levelName, visual->cardId);
      continue;
    }
    visual->CutTo(grid.cells.CellsOf(*id));
    grid.cardVisuals.push_back({*id, visual});
  }
}

}  // namespace

std::vector<std::string> LevelNames() {
  std::vector<std::string> paths;
  for (const LevelFileId id : MembersOf<LevelFileId>()) {
    paths.push_back(kLevelFolder + HelperUtils::TextAfter(NameOf(id), kIdMarker));
  }
  return paths;
}

std::string LevelName(const std::string& path) {
  return HelperUtils::TextAfter(path, kLevelFolder);
}

std::vector<std::string> LevelNameList() {
  std::vector<std::string> names = LevelNames();
  for (std::string& name : names) name = LevelName(name);
  return names;
}

std::string LoadFromResources(const std::string& path) {
  const auto asset = Resources::Load<TextAsset>(path);
  if (!asset) throw DataError("there is no such level file");
  return asset->text;
}

std::optional<std::string> ReadFile(const std::string& file) {
  auto text = ReadWholeFile(file);
  if (!text) Debug::LogError("cannot read the level file {}", file);
  return text;
}

std::optional<std::string> LoadText(const std::string& path, bool fromResources) {
  return fromResources ? LoadFromResources(path) : ReadFile(path);
}

CellArray ParseCells(std::string_view text) {
  const auto lines = Split(text, '\n');
  const std::size_t width = Split(lines[0], ',').size();
  const std::size_t height = lines.size() - 1;  // what follows the last line feed is no row

  std::vector<int> values;
  for (std::size_t line = height; line-- > 0;) {
    const auto fields = Split(lines[line], ',');
    if (fields.size() < width) {
      throw DataError(fmt::format("line {} has {} cells, not {}", line + 1, fields.size(), width));
    }
    for (std::size_t x = 0; x < width; ++x) values.push_back(TryParseInt(fields[x]).value_or(0));
  }
  return CellArray(static_cast<int>(width), static_cast<int>(height), std::move(values));
}

LevelGrid Parse(const std::string& path) {
  LevelGrid grid;
  grid.cells = ParseCells(LoadFromResources(path));
  grid.cardCount = static_cast<int>(grid.cells.DistinctValues().size());
  grid.levelName = LevelName(path);
  AddCardVisuals(grid);
  return grid;
}

std::vector<Ref<CardVisual>> LoadCardAssets(const std::string& levelName) {
  return Prefab::LoadAll<CardVisual>(kCardFolder + levelName);
}

}  // namespace tl::LevelFileLoader
