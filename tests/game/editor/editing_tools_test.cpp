/*
 * Drives the level editor and the map tool with a simulated pointer and checks their pieces,
 * status, log and pixels, and tests the draft reader, the path search and the editor grid
 * directly. The scene tests load a scene, slide pieces or click buttons by object name, and then
 * read the preview found in the scene. Tests with their own level text write it to a resource file
 * before the scene loads. Row 0 is the bottom of the board, while level text starts with the top
 * row.
 */
#include "engine/render/camera.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/tools/cell_markers.h"
#include "game/board/level_file_loader.h"
#include "game/cards/block.h"
#include "game/cards/board_input.h"
#include "game/cards/card_visual.h"
#include "game/editor/board_area.h"
#include "game/editor/editor_path_finder.h"
#include "game/editor/level_browser.h"
#include "game/editor/level_draft.h"
#include "game/editor/level_preview.h"
#include "game/editor/map_tool.h"
#include "tests/support/pixel_test.h"

namespace tl {
namespace {

// The base is a parameter so that the same pointer helpers serve both plain and pixel tests.
// Members of a dependent base are not found by plain lookup, hence the `this->` in the helpers.
template <class Fixture>
struct ToolTest : Fixture {
  static Vector2 OnScreen(Vector2 cell) {
    return Camera::Main()->WorldToScreenPoint(CellCenter(cell)).XY();
  }
  static Ref<LevelPreview> Preview() { return FindObjectOfType<LevelPreview>(); }
  static std::string Status() { return FindObjectOfType<LevelBrowser>()->status->text; }

  /// A little past `to`, as only whole cells of the pointer's travel count.
  void Slide(Vector2 from, Vector2 to) {
    this->Press(OnScreen(from));
    // A slide from (4, 5) to (4, 7) ends at row 7.1, safely beyond two whole cells.
    this->MoveTo(OnScreen(to + (to - from) * 0.05f));
    this->Step(20);
    this->Release();
  }
  void Click(const std::string& name) {
    this->Tap(this->ScreenPointOf(GameObject::Find(name)));
    this->Step(2);
  }
};

struct EditingTools : ToolTest<EngineTest> {
  void OpenDraft(const std::string& text) {
    WriteResource("levels/draft.txt", text);
    // The folder is taken from the file just written, by cutting its path at the last slash. It
    // must be set before the scene loads, so that the editor starts with the draft.
    profile.streamingAssetsPath = ResourceFile::Find("levels/draft", kText)->file;
    profile.streamingAssetsPath.resize(profile.streamingAssetsPath.rfind('/'));
    LoadScene("level_editor");
  }
  /// The first line, and eight empty rows under it.
  static std::string Level(std::string text) {
    for (int row = 0; row < 8; ++row) text += "\n,,,,,,,,,,,,,,,";
    return text + '\n';
  }
  static constexpr std::string_view kText[] = {".txt"};
};

struct SmallScreen : PixelTest {
  // ToolTest passes no arguments to its base, so the screen size has to be fixed here.
  SmallScreen() : PixelTest(480, 270) {}
};
using EditingToolsPixels = ToolTest<SmallScreen>;

TEST_F(EditingTools, SolvingALevelMarksThePathAndStopsTheBoard) {
  LoadScene("level_editor");
  const Ref<BoardArea> ticket = Preview()->pieces.at(Preview()->order.at(1));
  Slide({4, 5}, {4, 7});
  EXPECT_FALSE(Preview()->solved);
  EXPECT_EQ(ticket->picture->transform->Position(), Vector3(4.5f, 7.5f, 0));
  EXPECT_FALSE(FindObjectOfType<BoardInput>());

  Slide({11, 3}, {11, 1});
  EXPECT_TRUE(log.infos.back().starts_with("5,5,5,1,1,1,13,")) << "the top row comes first";
  Preview()->PrintMap();
  EXPECT_TRUE(log.infos.back().starts_with("16,16,16,16,4,"));
  // This undoes the first slide, so the move from (11, 3) to (11, 1) is what remains, and the
  // level counts as solved.
  Slide({4, 7}, {4, 5});
  Wait(1);
  EXPECT_TRUE(Preview()->solved);
  EXPECT_EQ(Preview()->markers->placed.size(), 16u);
  EXPECT_EQ(Preview()->main.Get(4, 8), 1);
}

TEST_F(EditingTools, APieceStopsAtWhatBlocksItAndObstaclesStay) {
  OpenDraft(Level("1,0,0,0,2,0,-1,0,0,0,0,0,0,0,0,0"));
  Preview()->main.Set(0, 4, -1);  // so that no drop solves it
  // The press is at x = -0.9 + 0.5 = -0.4 in the world. Rounded down that is column -1; cut toward
  // zero it would be column 0 and would pick up piece 1.
  Slide({-0.9f, 8}, {1, 8});      // a press beside the board
  EXPECT_EQ(Preview()->main.cells.CellsOf(1), (CellPath{{0, 8}}));
  Slide({0, 8}, {9, 8});
  EXPECT_EQ(Preview()->main.cells.CellsOf(1), (CellPath{{3, 8}}));
  Slide({6, 8}, {6, 6});
  EXPECT_EQ(Preview()->main.Get(6, 8), -1);
  Slide({3, 8}, {9, 7});  // down, and then past both
  EXPECT_EQ(Preview()->main.cells.CellsOf(1), (CellPath{{9, 7}}));
  Slide({9, 7}, {17, 9});
  EXPECT_EQ(Preview()->main.cells.CellsOf(1), (CellPath{{15, 8}}));
}

TEST_F(EditingTools, EveryLevelCanBeChosenAndTheListKeepsItsPlace) {
  LoadScene("level_editor");
  for (const std::string& name : LevelFileLoader::LevelNameList()) {
    // A button must be scrolled into view before it can be tapped. Level 16 gives a share of 15 /
    // 30 = 0.5 and so a scroll position of 0.5.
    const float share = static_cast<float>(std::stoi(name.substr(3)) - 1) / 30;
    FindObjectOfType<ScrollRect>()->SetVerticalNormalizedPosition(1 - share);
    Step();
    Click(name);
    ASSERT_EQ(Status(), name);
    ASSERT_NEAR(FindObjectOfType<ScrollRect>()->NormalizedPosition().y, 1 - share, 0.01f);
    EXPECT_EQ(Preview()->main.cells,
              LevelFileLoader::ParseCells(LevelFileLoader::LoadFromResources("levels/" + name)));
  }
}

TEST_F(EditingTools, ReloadReadsTheLevelAndItsPicturesAfresh) {
  const auto deal = [this](const std::string& id) {
    WriteResource("cards/draft.yaml",
                  "{base: cards/card, components: {CardVisual: {cardId: " + id + "}}}");
  };
  deal("1");
  OpenDraft(Level("1,,,,,,,,,,,,,,,"));
  // Both the picture and the level change on disk while the editor is open, so a cached copy of
  // either would show up in the checks below.
  deal("2");
  WriteResource("levels/draft.txt", Level("2,2,,,,,,,,,,,,,,"));
  Click("Reload");
  EXPECT_EQ(Preview()->main.Get(1, 8), 2);
  ASSERT_TRUE(Preview()->pieces.at(0)->picture);
  EXPECT_EQ(FindObjectOfType<CardVisual>()->width, 2);

  deal("two");
  Click("Reload");
  EXPECT_NE(TakeErrors().find("draft.txt"), std::string::npos);
}

TEST_F(EditingTools, ABadFileIsNamedAndTheToolGoesOn) {
  OpenDraft(Level("1,x,,,,,,,,,,,,,,"));
  EXPECT_TRUE(TakeErrors().find("draft.txt: cell 2 of line 1 is no number") != std::string::npos);
  EXPECT_EQ(Preview()->main.Get(0, 8), 1);

  LevelBrowser::OpenLevel(folder + "/gone.txt");
  Step();
  EXPECT_NE(TakeErrors().find("gone.txt"), std::string::npos);
  EXPECT_TRUE(Status().starts_with("gone: "));
  Slide({0, 8}, {1, 8});

  WriteResource("levels/draft.txt", Level("1,,,,,,,,,,,,,,,"));
  Click("draft");
  EXPECT_EQ(Status(), "draft");
}

TEST(LevelDraft, KeepsWhatMakesSenseAndNotesTheRest) {
  // Lines are read from the top and stored from the bottom: in the first case 1, 2 come last, and
  // the empty cell after -3 becomes 0. Short lines are filled with 0, and surplus cells and lines
  // are dropped. In the fourth case the wrong number of lines is noted rather than the surplus
  // cell.
  const struct {
    const char* text;
    std::vector<int> bottomUp;
    const char* fault;
  } cases[] = {
      {"1, 2\r\n-3,\r\n", {-3, 0, 1, 2}, ""},
      {"1,2\n3,4", {3, 4, 1, 2}, "1 line ends in a line feed, not 2"},
      {"1\n3,4\n", {3, 4, 1, 0}, "line 1 has 1 cell, not 2"},
      {"1,2,9\n3,4\n9\n", {3, 4, 1, 2}, "3 lines end in a line feed, not 2"},
      {"", {0, 0, 0, 0}, "0 lines end in a line feed, not 2"},
  };
  for (const auto& each : cases) {
    const LevelDraft draft = LevelDraft::Read(each.text, 2, 2);
    EXPECT_EQ(draft.cells.Values(), each.bottomUp) << each.text;
    EXPECT_EQ(draft.fault, each.fault);
  }
}

TEST_F(EditingTools, TheSearchGoesOverAnObstacleWhereTheGamesGoesUnder) {
  EditorGrid grid(3, 3);
  grid.Set(1, 1, -1);
  EXPECT_EQ(EditorPathFinder::FindPath(grid, 0, 1, 2, 1),
            (CellPath{{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}}));
  EXPECT_EQ(log.infos.at(1), "try (1, 1) with mark 3 on 3 by 3");
}

TEST(EditorGrid, ShiftLosesCellsAtTheSidesAndRefusesTheTop) {
  EditorGrid grid(CellArray(3, 1, {1, -1, 2}));
  EXPECT_THROW(grid.Shift(0, 1), std::out_of_range);
  // The 1 moves to the middle, the 2 falls off the right side, and the obstacle is not carried
  // along, which leaves 0, 1, 0.
  grid.Shift(1, 0);
  EXPECT_EQ(grid.cells.Values(), (std::vector{0, 1, 0}));
}

TEST_F(EditingTools, BoundsHoldBackTheWholePiece) {
  LoadScene("map_tool");
  const Ref<BoardArea> piece = FindObjectOfType<MapTool>()->pieces.at(1);  // from (3, 4) to (4, 6)
  piece->bounds = {0, 6, 3, 8};
  // The right column may go from 4 to 6 and the bottom row from 4 to 3, so the piece moves by (2,
  // -1) instead of (5, -5), and its block from (3, 4) ends in (5, 3).
  piece->MoveWithinBounds(5, -5);
  EXPECT_EQ(piece->blocks.front()->transform->Position(), Vector3(5.5f, 3.5f, -1));
}

TEST_F(EditingToolsPixels, TheMapToolShowsItsPiecesAndThePathAndStartsOver) {
  const auto shows = [this](Vector2 cell, Color32 color) {
    const Vector2 point = OnScreen(cell);
    return Shows(Mathf::ToInt(point.x), Mathf::ToInt(point.y), color.ToColor());
  };
  constexpr Color32 kFirstPiece{254, 169, 2}, kSheet{255, 250, 240}, kMarker{209, 73, 91};
  LoadScene("map_tool");
  EXPECT_TRUE(shows({3, 4}, kFirstPiece));
  EXPECT_TRUE(shows({0, 4}, kSheet));
  EXPECT_TRUE(shows({-1, 4}, kMarker));
  EXPECT_TRUE(shows({16, 4}, kMarker));

  Slide({3, 4}, {3, 6});
  Slide({10, 3}, {10, 1});
  Slide({10, 4}, {10, 2});
  Wait(2);
  // The piece reached up to row 6 and was moved two rows up, so it now covers row 8 and leaves (3,
  // 4) to the path.
  EXPECT_TRUE(shows({3, 8}, kFirstPiece));
  EXPECT_TRUE(shows({3, 4}, kMarker));
  EXPECT_TRUE(shows({15, 4}, kMarker));

  Click("Reload");
  EXPECT_TRUE(shows({3, 4}, kFirstPiece));
}

}  // namespace
}  // namespace tl
