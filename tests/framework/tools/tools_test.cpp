/*
 * Runs the small helpers for lists, text, files, processes, scene objects and timed spawning
 * inside a test engine. Each test is independent and leans on its fixture for a scratch folder,
 * objects spawned from text, simulated waiting and the errors logged so far. Several tests pin
 * down how a helper treats unusual input, so an expected value may record a convention and not
 * just the plain case. Where time matters, the waits are chosen to fall between two events, so
 * changing a delay in the tested code means working out the waits again.
 */
#include <filesystem>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/tmp_text.h"
#include "engine/ui/input_field.h"
#include "framework/behaviour/show_hide_behaviour.h"
#include "framework/tools/cell_markers.h"
#include "framework/tools/child_setup.h"
#include "framework/tools/debug_console.h"
#include "framework/tools/file_tools.h"
#include "framework/tools/grow_list.h"
#include "framework/tools/object_tools.h"
#include "framework/tools/system_tools.h"
#include "framework/tools/text_tools.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

using ToolsTest = EngineTest;
using Lines = FileTools::Lines;

TEST_F(ToolsTest, AGrowListKeepsItsOrderAsItGrowsAndShrinks) {
  GrowList<int> list;
  // Popping an empty list yields the item type's default, not an exception.
  EXPECT_EQ(list.Pop(), 0);
  for (int i = 0; i < 33; ++i) list.Add(i);
  EXPECT_EQ(list.Capacity(), 64);
  // Indexing is checked against the capacity, not the size: with 33 items and room for 64, index
  // 64 is refused, whereas further down the slot just past the last item can be read.
  EXPECT_THROW(list[64], std::out_of_range);
  list.Clear();
  // A position of -1 appends, giving 31, 10, 32. The next two inserts make it 40, 31, 20, 10, 32.
  for (const int item : {31, 10, 32}) list.Insert(-1, item);
  list.Insert(1, 20);
  list.Insert(0, 40);
  // Removing at the position just past the end changes nothing.
  list.RemoveAt(list.size);
  EXPECT_TRUE(list.Remove(20));
  // Removing 20 shifts the later items down, and the slot this frees at index 4 must be reset, not
  // left holding the old 32.
  EXPECT_EQ(list[list.size], 0);
  // Comparing by tens makes 31 and 32 equal, so the result also shows that equal items keep their
  // order.
  list.Sort([](int left, int right) { return left / 10 - right / 10; });
  EXPECT_EQ(list.ToArray(), (std::vector{10, 31, 32, 40}));
}

TEST_F(ToolsTest, TextIsCutByCharacters) {
  EXPECT_EQ(HelperUtils::TextAfter("a/b/c", "/"), "b/c");
  EXPECT_EQ(HelperUtils::TextAfterLast("a/b/c", "/"), "c");
  // A marker that does not occur raises no error. The cut then falls at -1 plus the marker's two
  // characters, which is 1, so one whole character is dropped, not one byte.
  EXPECT_EQ(HelperUtils::TextAfter("港口渡船", "未知"), "口渡船");
  EXPECT_EQ(HelperUtils::TextBetween("a[港]b", "[", "]"), "港");
  EXPECT_THROW(HelperUtils::TextBetween("]a[", "[", "]"), std::out_of_range);
  EXPECT_THROW(HelperUtils::TextBetween("[a", "[", "]"), std::out_of_range);
  EXPECT_EQ(CommonTools::PadNumber(7, 2), "07");
}

TEST_F(ToolsTest, FilesAreWrittenReadAndCopied) {
  const std::string file = folder + "/from/inner/a.txt";
  // Neither writer creates the missing parent folder: the line writer throws, while the byte
  // writer logs an error that names the file.
  EXPECT_THROW(FileTools::WriteLines(file, false, {"lost"}), std::runtime_error);
  FileTools::WriteBytes(file, {1});
  EXPECT_NE(TakeErrors().find(file), std::string::npos);
  EXPECT_FALSE(FileTools::ReadLines(file));

  EXPECT_TRUE(FileHelper::EnsureFolder(FileTools::ParentFolder(file)));
  FileTools::WriteLines(file, false, {"one\r", ""});
  FileTools::WriteLines(file, true, {"two"});
  EXPECT_FALSE(FileTools::CreateFile(file));
  // Opening without truncating replaces just the first byte, so "one" becomes "One" and the rest
  // stays. The carriage return written after "one" is gone when the lines are read back.
  FileTools::WriteBytes(file, {'O'}, FileMode::Open);
  EXPECT_EQ(FileTools::ReadLines(file), (Lines{"One", "", "two"}));

  FileTools::WriteBytes(folder + "/from/b.dat", {0xFF, 0xFE, 0x2F, 0x6E, 0x3D, 0xD8, 0x00, 0xDE});
  FileHelper::CopyFolder(folder + "/from", folder + "/to/");
  EXPECT_EQ(FileTools::ReadLines(folder + "/to/b.dat"), Lines{"港😀"});
  // The text file lies one level down in "inner", so a search of the top folder finds nothing,
  // while the recursive one matches "?" to the single letter "a".
  EXPECT_EQ(HelperUtils::FindFiles(folder + "/to", "*.txt", SearchOption::TopDirectoryOnly),
            Lines{});
  EXPECT_EQ(HelperUtils::FindFiles(folder + "/to", "?.txt", SearchOption::AllDirectories),
            Lines{folder + "/to/inner/a.txt"});
}

TEST_F(ToolsTest, AFolderIsCopiedIntoItsDestinationHoweverThatIsSpelt) {
  FileTools::EnsureFolder(folder + "/from/inner/deep");
  FileTools::WriteLines(folder + "/from/top.txt", false, {"top"});
  FileTools::WriteLines(folder + "/from/inner/deep/a.txt", false, {"deep"});
  const std::string out = folder + "/out";
  for (const char* destination : {"/copy", "/copy/"}) {
    FileTools::CopyFolder(folder + "/from", out + destination);
    EXPECT_EQ(HelperUtils::FindFiles(out, "*.txt", SearchOption::AllDirectories),
              (Lines{out + "/copy/inner/deep/a.txt", out + "/copy/top.txt"}))
        << destination;
    // Without this the second round could find the files left by the first and pass without
    // copying anything.
    std::filesystem::remove_all(out);
  }
}

TEST_F(ToolsTest, NoShellReadsTheArgumentsOfAProcess) {
  // The quotes join "a b" into one argument, while the dollar sign and semicolon reach the program
  // as plain characters. The files are looked for right after the call, so it has to return after
  // the process has ended.
  CommonTools::RunProcess("touch", "\"a b\" $HOME;c", folder);
  EXPECT_TRUE(FileTools::FileExists(folder + "/a b"));
  EXPECT_TRUE(FileTools::FileExists(folder + "/$HOME;c"));
}

TEST_F(ToolsTest, ActivationStopsAtTheFirstLevelWithAnActiveChild) {
  const auto root = Spawn(R"(
active: false
children: [{name: Middle, active: false, children: [{name: Lit}, {name: Dark, active: false}]}]
)");
  // Root has no active child, so activation goes on to Middle. Middle already has Lit active, so
  // it stops there and Dark stays off.
  CommonTools::SetActive(root, true);
  EXPECT_TRUE(GameObject::Find("Lit"));
  EXPECT_FALSE(GameObject::Find("Dark"));
  CommonTools::DestroyChildren(root->transform);
  EXPECT_EQ(root->transform->ChildCount(), 0);

  // Applying the step twice must leave one sprite renderer, so it has to reuse what the first call
  // made.
  NamedChildStepA().Apply(root);
  NamedChildStepA().Apply(root);
  EXPECT_EQ(root->GetComponentsInChildren<SpriteRenderer>().size(), 1u);
}

TEST_F(ToolsTest, APathIsLaidPieceByPiece) {
  const auto host = GameObject::Create("Path")->AddComponent<CoroutineHost>();
  // Each template is named after its index, so the names of the placed pieces spell out which
  // templates were picked.
  for (int i = 0; i < 12; ++i)
    host->piecePrefabs.push_back(GameObject::Create(std::to_string(i))->transform);
  int completions = 0;
  host->StartWithCallback({{0, 1}, {1, 1}, {1, 2}, {2, 2}}, [&] { ++completions; });
  EXPECT_EQ(host->placed.size(), 1u);
  Wait(0.5);
  std::string pieces;
  for (const auto& piece : host->placed) pieces += piece->gameObject->name;
  // The path runs right, turns up, then turns right again: straight piece 7, corners 6 and 5, and
  // 7 for the end.
  EXPECT_EQ(pieces, "7657");
  EXPECT_EQ(host->placed.back()->Position(), Vector3(2.5f, 2.5f, 0));

  host->StartWithCallback({{0, 0}, {0, 1}}, [&] { completions += 10; });
  // Stopping must also drop the callback; otherwise completions would reach 11.
  host->StopAndClear();
  Wait(0.5);
  EXPECT_EQ(host->transform->ChildCount(), 0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(CoroutineHost::TurnCode(Vector2::kRight, Vector2::kZero), 7);

  // The plain spawner keeps to game time: at half speed its 0.05 s come every 0.1 s.
  const auto spawner = host->gameObject->AddComponent<CellMarkerSpawner>();
  spawner->markerTemplate = host->piecePrefabs[0];
  Time::SetTimeScale(0.5f);
  spawner->Spawn({{0, 0}, {1, 0}, {2, 3}});
  // Markers come at 0, 0.1 and 0.2 s of real time, so after 0.15 s two of the three exist.
  Wait(0.15);
  ASSERT_EQ(host->transform->ChildCount(), 2);
  EXPECT_EQ(host->transform->GetChild(1)->LocalPosition(), Vector3(1.5f, 0.5f, 0));
}

TEST_F(ToolsTest, AHideCancelsAShowThatIsStillPending) {
  const auto sign = Spawn("components: {ShowHideEventBehaviour: {showDelay: 0.5}}")
                        ->GetComponent<ShowHideEventBehaviour>();
  int shows = 0;
  sign->onShown.Add([&] { ++shows; });
  sign->Show();
  Wait(0.2);
  // The pending show already counts as shown, so toggling hides the sign and onShown does not
  // fire.
  sign->Toggle();
  Wait(1);
  EXPECT_FALSE(sign->IsVisible());
  sign->Show();
  Wait(0.3);
  sign->Show();  // does not start the delay again
  // The waits add up to 0.6 s, past the 0.5 s delay. Had the second Show restarted it, the sign
  // would be due at 0.8 s and shows would still be 0.
  Wait(0.3);
  EXPECT_EQ(shows, 1);
}

TEST_F(ToolsTest, TheConsoleLogsEachSubmittedLineAndKeepsTheKeyboard) {
  const auto console = Spawn(R"(
rect: {}
components: {Canvas: {}, GraphicRaycaster: {}, DebugConsole: {input: Input, log: Log, scroll: .}, ScrollRect: {content: Log}}
children:
  - {name: Log, rect: {}, components: {TextMeshProUGUI: {}}}
  - {name: Input, rect: {}, components: {TextMeshProUGUI: {}, TMP_InputField: {textComponent: .}}}
)")
                           ->GetComponent<DebugConsole>();
  // The field is activated once, before the loop, so the second line arrives only if submitting
  // the first leaves the field active.
  console->input->ActivateInputField();
  for (const char* line : {"one", "two"}) {
    Type(line);
    PressKey(KeyCode::Return);
    EXPECT_TRUE(console->log->text.ends_with(std::string("] ") + line + "\n"))
        << console->log->text;
  }
}

}  // namespace
}  // namespace tl
