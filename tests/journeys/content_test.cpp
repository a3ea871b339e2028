/*
 * Loads the content in the project's resource folder and checks that it is complete and usable.
 * The tests on Shipped go through the files by type, and through the sounds and levels, on a small
 * pixel surface. The test on Texts launches the game and lays out the ending and the captioned
 * cards in the languages and screen sizes it supports, measuring them with ClearOfItsEdges and
 * FitsWithAMargin. Most checks go on after a failure and name the path or language at fault.
 */
#include <fmt/core.h>

#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/screen.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/object_file.h"
#include "engine/scene/prefab.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/text/font.h"
#include "engine/text/text_block.h"
#include "engine/text/text_renderer.h"
#include "engine/text/tmp_text.h"
#include "framework/app/app_manager.h"
#include "framework/audio/sound_name.h"
#include "framework/text/game_settings.h"
#include "framework/text/label_layout_asset.h"
#include "framework/text/text_tables.h"
#include "game/board/level_file_loader.h"
#include "game/cards/card_paper.h"
#include "game/cards/card_visual.h"
#include "regulation/anti_setting.h"
#include "tests/journeys/player.h"
#include "tests/support/pixel_test.h"
#include "tests/support/text_margin.h"

namespace tl {
namespace {

class Shipped : public PixelTest {
 protected:
  // Set in the constructor, which the test framework runs before SetUp, so the real resources are
  // in place when the engine starts.
  Shipped() : PixelTest(64, 64) { profile.resourceFolders = {PROJECT_ROOT "/resources"}; }

  template <class T>
  static std::vector<std::string> All(std::string_view folder = "") {
    return ResourceFile::List(folder, T::kExtensions);
  }

  // The folder decides the type that a file is loaded as, and the first match wins. A path that
  // matches none is taken for a prefab file, which must hold at least one prefab.
  static bool LoadYaml(const std::string& path) {
    const auto in = [&](const char* folder) { return path.starts_with(folder); };
    if (in("fonts/")) return bool{Resources::Load<Font>(path)};
    if (in("materials/")) return bool{Resources::Load<Material>(path)};
    if (in("skeletons/")) return bool{Resources::Load<SkeletonDataAsset>(path)};
    if (in("text/")) return bool{Resources::Load<LabelLayoutAsset>(path)};
    if (in("regulation/AntiSetting")) return bool{Resources::Load<AntiSetting>(path)};
    // These are read into their types by the scenes and prefabs that use them.
    if (in("ui/") || in("settings/") || in("editor/board_settings")) {
      return bool{Resources::Load<ObjectFile>(path)};
    }
    if (!in("scenes/")) return !Prefab::LoadAll(path).empty();
    // A scene file lists its objects at the root. They are hung as children under a new node, so
    // that the whole scene can be built as one object, which tests more than reading the file
    // would.
    Node scene;
    scene.Set("children", Resources::Load<ObjectFile>(path)->root.At("objects"));
    return bool{BuildObject(scene, path)};
  }
};

TEST_F(Shipped, EveryFileOfObjectsAndSettingsLoads) {
  for (const std::string& path : All<ObjectFile>()) EXPECT_TRUE(LoadYaml(path)) << path;
}

TEST_F(Shipped, EveryPictureShowsSomethingAndEveryShaderCompiles) {
  for (const std::string& path : All<Texture>()) {
    const auto pixels = Resources::Load<Texture>(path)->GetPixels();
    // A picture whose pixels are all fully transparent fails.
    EXPECT_TRUE(std::ranges::any_of(pixels, [](Color32 pixel) { return pixel.a > 0; })) << path;
    // The texture was held just for the line that read it, so it can be unloaded before the next
    // one is loaded.
    Resources::UnloadUnusedAssets();
    Resources::EndFrame();
  }
  for (const std::string& path : All<Shader>()) {
    EXPECT_TRUE(Resources::Load<Shader>(path)->IsSupported()) << path;
  }
}

TEST_F(Shipped, EverySoundHasAClipAndEveryClipASound) {
  std::size_t found = 0;
  for (const SoundName sound : MembersOf<SoundName>()) {
    for (const SoundCategory category : MembersOf<SoundCategory>()) {
      // Adds 1 for each pair of category and sound that has a clip.
      found += bool{Resources::Load<AudioClip>(ClipPathOf(category, sound))};
    }
  }
  // One member of SoundName has no clip. With ten others, ten clips must be found, and the next
  // check then fails if an eleventh file lies unused in the resources.
  EXPECT_EQ(found, MembersOf<SoundName>().size() - 1);
  EXPECT_EQ(found, All<AudioClip>().size());
}

TEST_F(Shipped, EveryCardHasAFaceAndEveryLevelTwoCaptions) {
  for (const std::string& path : LevelFileLoader::LevelNames()) {
    const LevelGrid grid = LevelFileLoader::Parse(path);
    int cards = 0, named = 0;
    // Distinct ids, so a card that covers many cells is counted once. Negative ids are no cards,
    // but 0 is one.
    for (const int id : grid.cells.DistinctValues()) {
      if (id < 0) continue;
      const Ref<CardPaper> paper = grid.FindVisual(id)->GetComponent<CardPaper>();
      EXPECT_TRUE(paper->keepsake || paper->pattern) << path << " card " << id;
      named += grid.FindVisual(id)->IsFlippable();
      ++cards;
    }
    // No visual may be left without cells: a grid of -1, 0, 1 and 2 must have exactly three.
    EXPECT_EQ(std::ssize(grid.CardVisuals()), cards) << path;
    EXPECT_GE(named, 2) << path;
  }
}

using Texts = Player;

/// How far a caption's lines keep from the edges of their card, in cells.
constexpr float kCaptionClearance = 0.3f;
// Slack for rounding in the float arithmetic: a clearance of 0.29995 still passes, 0.2998 does
// not.
constexpr float kNearEnough = 1e-4f;

// Expects a card that has been instantiated in the language to be checked, since it measures the
// caption's layout as it stands.
testing::AssertionResult ClearOfItsEdges(const CardVisual& card) {
  const Ref<TMP_Text>& caption = card.label.Label();
  const Rect lines = caption->Layout().bounds;
  const Vector2 at = caption->GetRectTransform()->LocalPosition().XY();
  // The layout is in text units and the position already in cells, so just the former is divided.
  // The caption's own scale and rotation are not taken into account.
  const Rect inCells{
      at.x + lines.x / TextRenderer::kSizePerUnit, at.y + lines.y / TextRenderer::kSizePerUnit,
      lines.width / TextRenderer::kSizePerUnit, lines.height / TextRenderer::kSizePerUnit};
  const Rect room = card.GetComponent<CardPaper>()->Room();
  // The smallest of the four gaps, negative if the caption sticks out. In a room from -1 to 1,
  // lines from -0.8 to 0.6 leave 0.2 and 0.4, so 0.2 counts and fails.
  const float clearance = std::min({inCells.x - room.x, room.XMax() - inCells.XMax(),
                                    inCells.y - room.y, room.YMax() - inCells.YMax()});
  if (clearance >= kCaptionClearance - kNearEnough) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the caption of " << card.name << " comes within "
                                     << clearance << " cells of its card's edge";
}

TEST_F(Texts, EveryLanguageHasEveryKeyAndTheStoryFitsItsBoxesWithAMargin) {
  Launch();
  // Taken before the language is first changed; its keys are the list that the languages are held
  // to.
  const auto english = TextTables::Texts();
  for (const TextId id : MembersOf<TextId>()) {
    // The tables are keyed by the number of the id, written as decimal text.
    EXPECT_TRUE(id == TextId::None || english.contains(std::to_string(static_cast<int>(id))));
  }
  std::vector<Ref<CardVisual>> named;
  for (const std::string& path : LevelFileLoader::LevelNames()) {
    for (const auto& entry : LevelFileLoader::Parse(path).cardVisuals) {
      if (entry.visual->IsFlippable()) named.push_back(entry.visual);
    }
  }

  for (const auto [width, height] : kCheckedScreenSizes) {
    Screen::SetSize(width, height);
    for (const LanguageId language : MembersOf<LanguageId>()) {
      if (language == LanguageId::None) continue;
      SCOPED_TRACE(fmt::format("{} at {}x{}", NameOf(language), width, height));
      GameSettings::SetLanguage(language);
      for (const auto& entry : english) {
        // A missing key and an empty text fail alike.
        EXPECT_NE(TextTables::GetText(entry.first).value_or(""), "") << entry.first;
      }

      // Made after the language is set, and anew for each language and size, so that no layout is
      // carried over.
      const Ref<Transform> stage =
          Instantiate(Prefab::Load("story/ending"), AppManager::Instance()->uiRoot)->transform;
      for (const Ref<CardVisual>& card : named) {
        // The cards become children of the stage, so the search below finds their captions too.
        EXPECT_TRUE(ClearOfItsEdges(*Instantiate(card, stage)));
      }
      const auto texts = stage->gameObject->GetComponentsInChildren<TextBlock>();
      // Six texts belong to the ending itself and one to each card: ten cards make 16. Without
      // this count, a text that was not found would go unchecked.
      EXPECT_EQ(texts.size(), named.size() + 6);
      for (const Ref<TextBlock>& text : texts) {
        EXPECT_NE(text->text, "");
        EXPECT_TRUE(FitsWithAMargin(*text));
      }
      // Removes the cards with the stage at once, before the next language builds its own.
      DestroyImmediate(stage->gameObject);
    }
  }
}

}  // namespace
}  // namespace tl
