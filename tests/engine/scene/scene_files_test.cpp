/*
 * Loads prefabs and scenes from small YAML resources and checks what comes to life, when it does,
 * and what is left after a failure. The fixture writes a prefab whose two probes point at each
 * other and a scene with a single lamp. Prefab tests compare field values and references, while
 * scene tests step through frames and read the probes' diary, emptying it first where earlier
 * loads have written to it.
 */
#include "engine/assets/text_asset.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_manager.h"
#include "tests/engine/scene/probe.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

class SceneFiles : public EngineTest {
 protected:
  // The base SetUp comes first because WriteResource needs the run that it prepares. In the
  // prefab, "Right" names the child and ".." leads back to the parent, so the references form a
  // ring.
  void SetUp() override {
    EngineTest::SetUp();
    WriteResource("pair.yaml", R"(
components:
  Probe: {number: 1, other: Right, onPoke: [{target: Right, call: Probe.Note, with: poked}]}
children:
  - {name: Right, components: {Probe: {number: 2, other: ..}}})");
    WriteResource("scenes/room.yaml", "objects: [{name: lamp, components: {Probe: }}]");
  }
};

TEST_F(SceneFiles, AnInstanceCopiesThePresentStateAndPointsIntoItself) {
  const Ref<Probe> prefab = Prefab::Load("pair")->GetComponent<Probe>();
  // A loaded prefab is only a pattern: its probes get no callbacks, and Find does not see it.
  EXPECT_EQ(Probe::TakeDiary(), "");
  EXPECT_FALSE(GameObject::Find("pair"));

  prefab->number = 7;
  const Ref<Probe> copy = Instantiate(prefab);
  // The copy takes the 7 set in memory, not the 1 in the file.
  EXPECT_EQ(copy->number, 7);
  // References inside the prefab are turned to the matching parts of the copy; otherwise this
  // would lead back to the prefab.
  EXPECT_EQ(copy->other->other, copy);

  // The new name shows whose Note is called: had the event kept the prefab's target, the diary
  // would say "Right".
  copy->other->gameObject->name = "Copied";
  Probe::TakeDiary();
  copy->onPoke.Raise();
  EXPECT_EQ(Probe::TakeDiary(), "Copied.poked ");
}

TEST_F(SceneFiles, VariantsChangeAFewFieldsOfTheirBase) {
  // A variant states only its differences. "Probe#extra" adds a second Probe to the same object,
  // and ".:Probe#extra" refers to it. Children are matched by name, so Right is changed and New is
  // appended, which makes two.
  WriteResource("pairs.yaml", R"(
base: pair
variants:
  - components: {Probe: {number: 10}}
  - components: {Probe: {other: ".:Probe#extra"}, Probe#extra: {number: 30}}
    children: [{name: Right, components: {Probe: {number: 20}}}, {name: New}])");
  const auto probes = Prefab::LoadAll<Probe>("pairs");
  ASSERT_EQ(probes.size(), 2u);
  EXPECT_EQ(probes[0]->number, 10);
  // The first variant does not mention other, so it still leads to its own Right with the base's
  // number 2.
  EXPECT_EQ(probes[0]->other->number, 2);
  EXPECT_EQ(probes[1]->other->number, 30);
  EXPECT_EQ(probes[1]->transform->Find("Right")->GetComponent<Probe>()->number, 20);
  EXPECT_EQ(probes[1]->transform->ChildCount(), 2);
}

TEST_F(SceneFiles, AFaultNamesTheFileAndTheLineAndLeavesNothing) {
  // Each entry becomes the second line of the file, hence the 2 in the expected place. The last
  // message is empty, so only the place is checked for that syntax error.
  const std::pair<std::string, std::string> cases[] = {
      {"components: {Nothing: }", "unknown component type 'Nothing'"},
      {"components: {Probe: {size: 1}}", "Probe has no field 'size'"},
      {"components: {Probe: {number: many}}", "expected an integer, found 'many'"},
      {"components: {Probe: {other: Nobody}}", "no object 'Nobody'"},
      {"components: {Probe: {other: {prefab: broken}}}", "cannot load the prefab"},
      {"components: {Probe: {onPoke: [{call: Probe.Sing}]}}", "unknown method 'Probe.Sing'"},
      {"colour: red", "unknown key 'colour'"},
      {"base: broken", "'broken' is built on itself"},
      {"children: ]", ""},
  };
  for (const auto& [line, message] : cases) {
    // A fresh run for each case keeps objects and loaded files of the previous case out of the
    // count.
    Relaunch();
    WriteResource("broken.yaml", "name: a\n" + line);
    EXPECT_FALSE(Prefab::Load("broken"));
    const std::string errors = TakeErrors();
    EXPECT_NE(errors.find("broken.yaml:2: " + message), std::string::npos) << errors;
    Step();
    EXPECT_EQ(Object::LiveCount(), 0) << line;
  }
}

TEST_F(SceneFiles, ALoadIsDoneOnlyAfterItsStarts) {
  LoadScene("room");
  DontDestroyOnLoad(GameObject::Create("kept"));
  Probe::TakeDiary();
  const auto load = SceneManager::LoadSceneAsync("room");
  // While this is false the load waits, however many frames pass, and the old scene stays.
  load->allowSceneActivation = false;
  Step(3);
  EXPECT_FALSE(load->IsDone());
  load->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(load->IsDone());
  // One Step removes the old lamp, then wakes and starts the new one; the load counts as done only
  // after that Start.
  EXPECT_EQ(Probe::TakeDiary(),
            "lamp.OnDisable lamp.OnDestroy lamp.Awake lamp.OnEnable lamp.Start ");
  EXPECT_TRUE(GameObject::Find("kept"));
}

TEST_F(SceneFiles, ASceneLoadsAfterTheFrameIsDrawnAndUpdatesInTheNext) {
  LoadScene("room");
  // The listeners hold the counter too, so it stays valid for as long as one of them exists, even
  // past the end of this test.
  const auto updates = std::make_shared<int>(0);
  SceneManager::SceneLoaded->Add([updates](const Scene&, LoadSceneMode) {
    FindObjectOfType<Probe>()->Called.Add(
        [updates](std::string what) { *updates += what == "Update"; });
  });
  const auto load = SceneManager::LoadSceneAsync("room");
  Step();
  EXPECT_TRUE(load->IsDone());
  // The scene arrives too late in its first frame for an Update, so the count reaches 1 only with
  // the next Step.
  EXPECT_EQ(*updates, 0);
  Step();
  EXPECT_EQ(*updates, 1);
}

TEST_F(SceneFiles, ABrokenSceneChangesNothingAndTheLastSceneStays) {
  LoadScene("room");
  const auto load = SceneManager::LoadSceneAsync("nowhere");
  // This request is queued behind one that will fail, and must be carried out all the same.
  SceneManager::LoadScene("room", LoadSceneMode::Additive);
  Step();
  EXPECT_TRUE(load->Failed());
  EXPECT_EQ(TakeErrors(), "cannot load the scene 'nowhere'\n");

  const auto lamps = FindObjectsOfType<Probe>();
  EXPECT_TRUE(SceneManager::UnloadSceneAsync(SceneManager::GetSceneAt(0)));
  // The other scene is already on its way out, so this one is the last and its unloading is
  // refused.
  EXPECT_FALSE(SceneManager::UnloadSceneAsync(SceneManager::GetSceneAt(1)));
  Step();
  EXPECT_FALSE(lamps.at(0));
  EXPECT_TRUE(lamps.at(1));
}

TEST_F(SceneFiles, OnlyWhatNothingHoldsIsReleased) {
  WriteResource("notes/a.txt", "a");
  // A backslash counts as a slash, so this is the same asset as "notes/a" below. A path with ".."
  // in it finds nothing, even where it would lead back to the file.
  const auto held = Resources::Load<TextAsset>("notes\\a");
  EXPECT_FALSE(Resources::Load<TextAsset>("notes/../notes/a"));
  // Only a component on the prefab's child is held, and that must be enough to keep it through the
  // unloading.
  Ref<Probe> part = Prefab::Load("pair")->GetComponent<Probe>()->other;
  part->number = 9;
  Resources::UnloadUnusedAssets();
  Step();
  EXPECT_EQ(Resources::Load<TextAsset>("notes/a"), held);
  EXPECT_EQ(Resources::LoadedCount(), 1);
  ASSERT_TRUE(part);

  part = nullptr;
  Resources::UnloadUnusedAssets();
  Step();
  // With nothing holding the prefab, the 9 is lost with it and the file is read again, giving 2.
  EXPECT_EQ(Prefab::Load("pair")->GetComponent<Probe>()->other->number, 2);
}

}  // namespace
}  // namespace tl
