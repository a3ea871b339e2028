#include "game/board/level_file_loader.h"

#include "engine/assets/text_asset.h"
#include "engine/core/debug.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/scene/prefab.h"
#include "framework/tools/text_tools.h"
#include "game/board/level_record.h"
#include "game/board/level_text.h"
#include "game/cards/card_visual.h"

namespace tl::LevelFileLoader {
namespace {

constexpr const char* kIdMarker = "File_";
constexpr const char* kLevelFolder = "levels/";
constexpr const char* kCardFolder = "cards/";

static_assert(LevelText::kColumns == LevelRecord::kColumns &&
              LevelText::kRows == LevelRecord::kRows);
static_assert(LevelText::kMostCards == LevelRecord::kCardSlots);

CellArray CheckedCells(const LevelText& level) {
  if (!level.fault.empty()) throw DataError(level.fault);
  return CellArray(level.columns, level.rows, level.cells);
}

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

/// A card without a picture would be an invisible wall.
void RequirePictures(const LevelGrid& grid) {
  for (const int id : grid.cells.DistinctValues()) {
    if (id > 0 && !grid.FindVisual(id)) {
      throw DataError(
          fmt::format("card {} has no picture in {}{}", id, kCardFolder, grid.levelName));
    }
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

CellArray ParseCells(std::string_view text) { return CheckedCells(LevelText::ReadAnySize(text)); }

LevelGrid Parse(const std::string& path) {
  LevelGrid grid;
  grid.cells = CheckedCells(LevelText::Read(LoadFromResources(path)));
  grid.cardCount = static_cast<int>(grid.cells.DistinctValues().size());
  grid.levelName = LevelName(path);
  AddCardVisuals(grid);
  RequirePictures(grid);
  return grid;
}

std::vector<Ref<CardVisual>> LoadCardAssets(const std::string& levelName) {
  return Prefab::LoadAll<CardVisual>(kCardFolder + levelName);
}

}  // namespace tl::LevelFileLoader
