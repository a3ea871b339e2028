/*
 * Plays timed sequences and checks them at chosen moments, partway through and after the end. Each
 * test spawns objects or loads a scene from text, waits, and reads alpha, scale, position or the
 * active scene. The waits add up within a test, so a changed duration in a presenter shifts the
 * checks that follow it.
 */
#include "engine/scene/scene_manager.h"
#include "engine/text/text_mesh_pro.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/support/engine_test.h"
#include "uikit/presenters/child_presenter.h"
#include "uikit/presenters/fade_presets.h"

namespace tl {
namespace {

using PresenterTest = EngineTest;

constexpr char kSplash[] = R"(
objects:
  - name: Splash
    components: {LanguageGatedActivator: {mode: 1, fadePanel: Fade, objects: [Logo], nextScene: after}}
    children: [{name: Logo}, {name: Fade, base: framework/fade_panel}]
)";

TEST_F(PresenterTest, TheSplashShowsOnlyInChineseAndThenMovesOn) {
  WriteResource("scenes/before.yaml", kSplash);
  WriteResource("scenes/after.yaml", "objects: []");
  LoadScene("before");
  // In the default language the splash is skipped, and one frame is enough to reach the next
  // scene.
  Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name, "after");

  profile.systemLanguage = SystemLanguage::ChineseSimplified;
  LoadScene("before");
  // A quarter of a second in, the fade is about halfway. By 4.25 seconds the panel is gone and the
  // logo still stands, and by 5.25 the scene has changed.
  Wait(0.25);
  EXPECT_NEAR(GameObject::Find("Fade")->GetComponent<Image>()->color.a, 0.5f, 0.1f);
  Wait(4);
  EXPECT_TRUE(GameObject::Find("Logo") && !GameObject::Find("Fade"));
  Wait(1);
  EXPECT_EQ(SceneManager::GetActiveScene().name, "after");
}

TEST_F(PresenterTest, TheSpawnerScalesFadesAndRemovesItself) {
  const auto spawner = Spawn(
      "components: {CanvasGroup: {}, TweenSpawner: {target: ., targetScale: [2, 2, 1], "
      "fadeDuration: 1}}");
  // The fade takes one second and is half done at 3.5, so it starts at about 3. At 4.2 it is over
  // and the object has destroyed itself, which empties the reference.
  Wait(3.5);
  EXPECT_EQ(spawner->transform->LocalScale().x, 2);
  EXPECT_NEAR(spawner->GetComponent<CanvasGroup>()->alpha, 0.5f, 0.1f);
  Wait(0.7);
  EXPECT_FALSE(spawner);
}

TEST_F(PresenterTest, AnOutroReplacesTheIntroAndPutsEverythingBack) {
  const auto presenter = Spawn(R"(
components: {ChildPresenter: {hiddenObject: Card, extraObject: Glow, anchoredObject: Anchor, text: Anchor/Title}}
children:
  - {name: Card, transform: {position: [3, 0]}}
  - {name: Glow, active: false}
  - {name: Anchor, active: false, children: [{name: Title, rect: {}, components: {TextMeshPro: {}}}]}
)")
                             ->GetComponent<ChildPresenter>();
  presenter->Show();
  Wait(0.5);
  // Kept in a variable because the lookup by name fails once the outro has hidden Title, while its
  // tweens still have to be counted.
  const auto title = GameObject::Find("Title");
  // The anchor takes Card's place at x = 3, and the title stands 0.25 above it.
  EXPECT_LT(Distance(title->transform->Position(), {3, 0.25f, 0}), 0.02f);
  EXPECT_FALSE(GameObject::Find("Card"));

  presenter->Leave();
  Wait(0.5);
  // Two tweens and no more: those of the intro must not run on beside the outro's.
  EXPECT_EQ(title->GetComponents<TweenBase>().size(), 2u);
  EXPECT_NEAR(presenter->text->characterSpacing, 10, 1);
  // By 1.1 seconds the outro has ended, and spacing, visibility and tweens must be as they were
  // before Show.
  Wait(0.6);
  EXPECT_TRUE(GameObject::Find("Card") && !GameObject::Find("Glow") && !GameObject::Find("Title"));
  EXPECT_EQ(presenter->text->characterSpacing, 0);
  EXPECT_TRUE(title->GetComponents<TweenBase>().empty());
}

TEST_F(PresenterTest, TheSlidingFadeGoesOutOnlyForReversedOne) {
  // 2 is there to show that reversed is compared with one and is not a plain yes or no: it ends in
  // place and opaque, just as 0 does.
  for (const int reversed : {0, 1, 2}) {
    const auto sheet =
        Spawn("components: {CanvasGroup: {}, SlideFadeTweenPreset: {template: ., reversed: " +
              std::to_string(reversed) + "}}");
    sheet->GetComponent<TweenGroupDriver>()->Play(true);
    Wait(1.1);
    EXPECT_EQ(sheet->GetComponent<CanvasGroup>()->alpha, reversed == 1 ? 0 : 1);
    EXPECT_EQ(sheet->transform->Position().y, reversed == 1 ? 1080 : 0);
  }
}

}  // namespace
}  // namespace tl
