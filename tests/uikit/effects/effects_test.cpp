/*
 * Renders small scenes and checks single pixels to prove the image effects, tints, masks and the
 * field of view fitter. Sprites are spawned from text, components are added to them or to the
 * fixture's camera, and a step draws the frame that the colour checks then read. A changed field
 * therefore shows only after another step. Checks use points in the world, or screen pixels where
 * taps or sampling need them.
 */
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "tests/support/canvases.h"
#include "tests/support/stage_test.h"
#include "uikit/effects/camera_fov_fitter.h"
#include "uikit/effects/inverted_mask.h"
#include "uikit/effects/outline_effects.h"
#include "uikit/effects/render_image_blit.h"
#include "uikit/effects/renderer_tint.h"
#include "uikit/effects/tween_material_float.h"

namespace tl {
namespace {

constexpr Color Grey(float level) { return {level, level, level}; }

struct Effects : StageTest {
  // Both strings are spliced into the description as they are, so sprite may carry further fields
  // of its renderer after a comma, and more may be a whole component.
  Ref<GameObject> SpawnSprite(const std::string& sprite, const std::string& more = "") {
    return Spawn("components: {SpriteRenderer: {sprite: " + sprite + "}, " + more + "}");
  }
};

TEST_F(Effects, BrightnessSaturationAndContrast) {
  SpawnSprite("halves");
  const auto effect = camera->gameObject->AddComponent<RenderImageBlit>();
  effect->shader = Shader::Find("color_adjust");
  // a is brightness, b contrast and c saturation. Half contrast pulls each channel halfway to 0.5,
  // so red (1, 0, 0) becomes (0.75, 0.25, 0.25). No saturation leaves the luminance of red,
  // 0.2126.
  const struct {
    float a, b, c;
    Color red;
  } cases[] = {{1, 1, 1, Color::kRed},
               {0.5f, 1, 1, {0.5f, 0, 0}},
               {1, 0.5f, 1, {0.75f, 0.25f, 0.25f}},
               {1, 1, 0, Grey(0.2126f)}};
  for (const auto& each : cases) {
    effect->floatA = each.a;
    effect->floatB = each.b;
    effect->floatC = each.c;
    Step();
    EXPECT_TRUE(ShowsAt({-1, 0}, each.red));
  }
}

TEST_F(Effects, EffectsChainAndOneThatCannotRunCopiesThePicture) {
  SpawnSprite("halves");
  WriteResource("shaders/bad.glsl", "nonsense");
  // The two good effects halve the red in turn, 1 to 0.5 to 0.25. The broken one between them must
  // hand the picture on unchanged, or the last would have nothing to work on.
  for (const char* shader : {"color_adjust", "bad", "color_adjust"}) {
    const auto effect = camera->gameObject->AddComponent<RenderImageBlit>();
    effect->shader = Shader::Find(shader);
    effect->floatA = 0.5f;
  }
  Step(2);
  EXPECT_TRUE(ShowsAt({-1, 0}, {0.25f, 0, 0}));
  EXPECT_NE(TakeErrors().find("bad.glsl"), std::string::npos);
}

TEST_F(Effects, ColourEdgesAreOutlinedOverThePictureOrOnPaper) {
  SpawnSprite("halves");
  const auto effect = camera->gameObject->AddComponent<ColorImageEffect>();
  effect->colorB = kGreen;
  Step();
  EXPECT_TRUE(ShowsAt({0, 0}, Color::kBlack));
  EXPECT_TRUE(ShowsAt({-0.3f, 0}, Color::kRed));
  // Pass 1 draws the lines on a plain ground of colorB instead of the picture. With intValue at 4
  // the line also reaches -0.3, which was still red before.
  effect->pass = 1;
  effect->intValue = 4;
  Step();
  EXPECT_TRUE(ShowsAt({-0.3f, 0}, Color::kBlack));
  EXPECT_TRUE(ShowsAt({-1, 0}, kGreen));

  // A pass that the shader lacks is reported, and the picture goes through untouched.
  effect->pass = 2;
  Step();
  EXPECT_TRUE(ShowsAt({-1, 0}, Color::kRed));
  EXPECT_NE(TakeErrors().find("no pass 2"), std::string::npos);
}

TEST_F(Effects, DepthOutlinesSilhouettesAndCreasesButNotPaint) {
  SpawnSprite("halves");
  // Turned by 45 degrees, the cube reaches 3 * 0.707 = 2.1 to either side of x = 6 and points an
  // upright edge at the camera. That edge is the crease tested at (6, 0), while (7, 0) lies on a
  // flat face.
  Spawn(R"({transform: {position: [6, 0], rotation: [0, 45, 0], scale: [3, 3, 3]},
      components: {MeshFilter: {primitive: Cube}, MeshRenderer: {}}})");
  camera->depthTextureMode = DepthTextureMode::Depth;
  const auto effect = camera->gameObject->AddComponent<DepthImageEffect>();
  effect->floatA = 0.5f;
  Step();
  EXPECT_TRUE(ShowsAt({2, 0}, Color::kBlack));
  // The sprite changes colour here but not depth, so no line may appear.
  EXPECT_TRUE(ShowsAt({0, 0}, kBlue, 8));
  EXPECT_TRUE(ShowsAt({6, 0}, Color::kBlack));
  EXPECT_TRUE(ShowsAt({7, 0}, Color::kWhite));

  // Disabling the effect also clears the camera's depth mode, and the crease loses its line.
  effect->SetEnabled(false);
  Step();
  EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::None);
  EXPECT_TRUE(ShowsAt({6, 0}, Color::kWhite));
}

TEST_F(Effects, ADissolveEatsTheSpriteInGameTime) {
  camera->backgroundColor = kBlue;
  // The tween runs on scaled time: at scale 0 the five steps below must not dissolve a single
  // sample.
  Time::SetTimeScale(0);
  const auto tween = SpawnSprite("white", "TweenMaterialFloat: {to: 1, tweenDuration: 0.2}")
                         ->GetComponent<TweenMaterialFloat>();
  // Counts samples that are not background, on a grid of ten by ten over the sprite: x from 78 to
  // 114 and y from 36 to 72.
  const auto countLeft = [this] {
    int left = 0;
    for (int x = 78; x < 116; x += 4) {
      for (int y = 36; y < 74; y += 4) left += !Shows(x, y, kBlue);
    }
    return left;
  };
  Step(5);
  EXPECT_EQ(countLeft(), 100);
  Time::SetTimeScale(1);
  Wait(0.1);
  // Half the duration has passed. The wide tolerance allows for an uneven dissolve pattern and
  // checks only that it is partly done.
  EXPECT_NEAR(countLeft(), 50, 40);
  Wait(0.2);
  EXPECT_EQ(countLeft(), 0);
  EXPECT_EQ(tween->value, 1);
}

TEST_F(Effects, TintsShareAMaterialAndKeepTheirOwnColours) {
  const auto left = SpawnSprite("white", "RendererTint: {tintColor: '#00FF00'}");
  const auto right = SpawnSprite("halves", "RendererTint: {useTint: false}");
  right->transform->SetPosition({6, 0, 0});
  Step();
  // Sharing one material while showing different colours means that the tint is kept per renderer;
  // writing it to the material would recolour both.
  EXPECT_EQ(left->GetComponent<Renderer>()->sharedMaterial,
            right->GetComponent<Renderer>()->sharedMaterial);
  EXPECT_TRUE(ShowsAt({}, kGreen));
  // With useTint off the sprite is still drawn in grey, here the luminance of its red half.
  EXPECT_TRUE(ShowsAt({5, 0}, Grey(0.2126f)));

  const auto tint = left->GetComponent<RendererTint>();
  // Half strength lies midway between white and the green tint: (0.5, 1, 0.5).
  tint->Apply(0.5f);
  tint->SetIntensity(1);  // it has that already, so the block is not touched
  right->GetComponent<RendererTint>()->SetEnabled(false);
  Step();
  EXPECT_TRUE(ShowsAt({}, {0.5f, 1, 0.5f}));
  EXPECT_TRUE(ShowsAt({5, 0}, Color::kRed));
}

TEST_F(Effects, ATextureTurnsWhileItsSpriteStands) {
  SpawnSprite("halves, sharedMaterial: materials/turning",
              "MaterialTransformAnimator: {rotationSpeed: [0, 0, 900]}");
  // A tenth of a second at 900 degrees a second is a quarter turn. The red left half now lies on
  // top, so both points below show the colour that the other half had there.
  Wait(0.1);
  EXPECT_TRUE(ShowsAt({1.5f, 1}, Color::kRed));
  EXPECT_TRUE(ShowsAt({-1.5f, -1}, kBlue));
}

TEST_F(Effects, RendererColorColoursItsRenderer) {
  SpawnSprite("white", "RendererColor: {color: '#00FF00'}");
  Step();
  EXPECT_TRUE(ShowsAt({}, kGreen));
}

TEST_F(Effects, TheInvertedMasksHoleShowsAndPassesTaps) {
  // Veil is far larger than Hole, its parent, yet is drawn only outside it. The filter on Hole has
  // to agree with the stencil: a tap at (96, 54) falls through to Below, and one at (20, 54) is
  // stopped by Veil.
  Spawn(R"(
rect: {}
components: {Canvas: {}, GraphicRaycaster: {}}
children:
  - {name: Below, rect: {inset: 0}, components: {Image: {color: "#00FF00"}, Button: {}}}
  - name: Hole
    rect: {size: [40, 40]}
    components: {RectRaycastFilter: {}}
    children:
      - name: Veil
        rect: {size: [400, 400]}
        components: {StencilMaterialModifier: {color: "#0000FF"}})");
  int taps = 0;
  The<Button>("Below")->onClick.Add([&] { ++taps; });
  Step();
  EXPECT_TRUE(Shows(96, 54, kGreen));
  EXPECT_TRUE(Shows(20, 54, kBlue));
  Tap({20, 54});
  EXPECT_EQ(taps, 0);
  Tap({96, 54});
  EXPECT_EQ(taps, 1);

  // Two masks deep, the two low bits are set, 1 + 2 = 3, and the veil is drawn where the stencil
  // differs from that.
  const StencilState twoDeep = The<Image>("Veil")->GetModifiedStencil(2);
  EXPECT_EQ(twoDeep.id, 3);
  EXPECT_EQ(twoDeep.comparison, CompareFunction::NotEqual);
}

TEST_F(Effects, TheFieldOfViewFitsTheDesign) {
  Spawn("base: effects/app");
  camera->gameObject->AddComponent<CameraFovFitter>();
  Step();
  EXPECT_NEAR(camera->fieldOfView, 31.4173f, 1e-3f);
  // The value is also logged, and that one line must be the whole log.
  EXPECT_EQ(TakeErrors(), "field of view: 31.4173\n");
}

}  // namespace
}  // namespace tl
