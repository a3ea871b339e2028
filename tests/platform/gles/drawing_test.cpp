/*
 * Draws small scenes and checks the colours that reach the screen. A test spawns objects from
 * scene text, calls Step to have them drawn, and compares points of the scene through ShowsAt or
 * single pixels through Shows; changes to a live object are checked after another Step. Sorting,
 * filtering, masks, lines, light and shadow are covered, as are shader errors and the release of
 * textures.
 */
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/stage_test.h"

namespace tl {
namespace {

struct Drawing : StageTest {
  // Both arguments are pasted inside braces of the scene text, so they must be lists of fields
  // without braces of their own. An empty one leaves the defaults.
  Ref<SpriteRenderer> AddSprite(const std::string& fields, const std::string& placement = "") {
    return Spawn("{transform: {" + placement + "}, components: {SpriteRenderer: {" + fields + "}}}")
        ->GetComponent<SpriteRenderer>();
  }
};

TEST_F(Drawing, SortsByLayerThenOrderThenDistance) {
  // Nearer to the camera than blue, which decides only while layer and order are equal.
  const auto red = AddSprite("sprite: white, color: '#FF0000'", "position: [0, 0, -1]");
  const auto blue = AddSprite("sprite: white, color: '#0000FF'");
  Step();
  EXPECT_TRUE(ShowsAt({}, Color::kRed));
  blue->sortingOrder = 1;
  Step();
  EXPECT_TRUE(ShowsAt({}, kBlue));
  // The layer outranks blue's higher order. At half alpha, red over blue gives 0.5 of each.
  red->sortingLayerName = "Cards";
  red->color.a = 0.5f;
  Step();
  EXPECT_TRUE(ShowsAt({}, {0.5f, 0, 0.5f}));
}

TEST_F(Drawing, ATurnedSpriteNarrowsAndShowsItsBack) {
  // The cosine of 120 degrees is -0.5, so the sprite is half as wide and mirrored: blue, otherwise
  // on the right, shows on the left. The zero scale along z leaves a transform with no inverse,
  // and the sprite must still appear.
  AddSprite("sprite: halves", "rotation: [0, 120, 0], scale: [1, 1, 0]");
  Step();
  EXPECT_TRUE(ShowsAt({-0.5f, 0}, kBlue));
  EXPECT_TRUE(ShowsAt({0.5f, 0}, Color::kRed));
  EXPECT_TRUE(ShowsAt({1.3f, 0}, Color::kWhite));
}

TEST_F(Drawing, WhiteArtOnWhiteHasNoFringe) {
  WriteResource("disc.svg", R"(<svg width="300" height="300">
      <circle cx="150" cy="150" r="130" fill="#FFFFFF"/></svg>)");
  AddSprite("sprite: disc", "position: [-4, 0], scale: 2.3");
  AddSprite("sprite: disc", "position: [4, 0], scale: 0.3");
  Step();
  // Runs across the whole width, edges of both discs included, where a dark colour in the clear
  // pixels would show if it were blended in.
  for (int x = 0; x < 192; ++x) ASSERT_TRUE(Shows(x, 56, Color::kWhite, 1));
}

TEST_F(Drawing, FineDetailIsAveragedWhenShrunk) {
  const auto stripes = MakeAsset<Texture>(256, 256, TextureFormat::RGBA, true);
  std::vector<Color32> pixels = stripes->GetPixels();
  // The width is even, so each row starts alike and the stripes are columns one pixel wide.
  // Picking single pixels would give black or white; only their average gives 0.5.
  for (std::size_t i = 0; i < pixels.size(); i += 2) pixels[i] = {0, 0, 0, 255};
  stripes->SetPixels(pixels);
  stripes->Apply();
  AddSprite("")->sprite = Sprite::Create(stripes, {0, 0, 256, 256}, {0.5f, 0.5f});
  Step();
  for (int x = 88; x < 104; ++x) ASSERT_TRUE(Shows(x, 54, {0.5f, 0.5f, 0.5f}));
}

TEST_F(Drawing, AMaskShowsInsideOrOutside) {
  Spawn("{transform: {scale: 0.5}, components: {SpriteMask: {sprite: white}}}");
  AddSprite("sprite: white, color: '#FF0000', maskInteraction: VisibleInsideMask, sortingOrder: 1");
  AddSprite("sprite: white, color: '#0000FF', maskInteraction: VisibleOutsideMask");
  Step();
  EXPECT_TRUE(ShowsAt({}, Color::kRed));
  EXPECT_TRUE(ShowsAt({1.5f, 0}, kBlue));
}

TEST_F(Drawing, ALinesTextureRunsAlongItAndScrolls) {
  const auto line = Spawn("components: {LineRenderer: {positions: [[-4,0,0], [0,0,0], [0,4,0]]}}")
                        ->GetComponent<LineRenderer>();
  line->GetMaterial()->mainTexture = Resources::Load<Texture>("halves");
  // The line is 8 long, so each of the two repeats covers 4: red for 2, then blue for 2. The point
  // (0, 1) lies 5 along, at 5 / 8 * 2 = 1.25, in the red half; the offset of -0.5 below moves it
  // to 0.75, in the blue.
  line->GetMaterial()->mainTextureScale.x = 2;
  Step();
  EXPECT_TRUE(ShowsAt({-3, 0}, Color::kRed));
  EXPECT_TRUE(ShowsAt({-1, 0}, kBlue));
  EXPECT_TRUE(ShowsAt({0, 1}, Color::kRed));
  line->GetMaterial()->mainTextureOffset.x = -0.5f;
  Step();
  EXPECT_TRUE(ShowsAt({0, 1}, kBlue));
}

TEST_F(Drawing, ALightShadesSolidsAndCastsShadows) {
  // The light runs equally towards +x and +z, so the cube 3 in front of the wall throws its shadow
  // 3 to the right.
  const auto light = Spawn("{transform: {rotation: [0, 45, 0]}, components: {Light: {}}}");
  Spawn(R"({transform: {position: [0, 0, -3]}, components: {MeshFilter: {primitive: Cube},
      MeshRenderer: {sharedMaterial: materials/lit, shadowCastingMode: On}}})");
  const auto wall = Spawn(R"({transform: {scale: 9}, components: {MeshFilter: {primitive: Quad},
      MeshRenderer: {sharedMaterial: materials/lit, receiveShadows: true}}})");
  const Color lit{0.824f, 0.824f, 0.824f}, dark{0.4f, 0.4f, 0.4f};
  Step();
  EXPECT_TRUE(ShowsAt({-3, 0}, lit));
  EXPECT_TRUE(ShowsAt({3, 0}, dark));
  wall->GetComponent<Renderer>()->receiveShadows = false;
  Step();
  EXPECT_TRUE(ShowsAt({3, 0}, lit));
  // The wall no longer shares a layer with the light, so it is dark even though it receives no
  // shadows.
  light->GetComponent<Light>()->renderingLayerMask = 2;
  Step();
  EXPECT_TRUE(ShowsAt({3, 0}, dark));
}

TEST_F(Drawing, TheScreenCanBeReadIntoATexture) {
  AddSprite("sprite: halves");
  Texture shot(20, 2, TextureFormat::RGB);
  // Columns 86 to 105 straddle the middle of a screen 192 wide, with ten on each side.
  shot.ReadPixels({86, 54, 20, 2});
  EXPECT_EQ(shot.GetPixel(0, 0), Color32::From(Color::kRed));
  EXPECT_EQ(shot.GetPixel(19, 1), Color32::From(kBlue));
  // 180 + 20 = 200 runs past the right edge.
  EXPECT_THROW(shot.ReadPixels({180, 0, 20, 2}), std::out_of_range);
}

TEST_F(Drawing, ABrokenShaderIsReportedOnceWithItsLine) {
  WriteResource("shaders/bad.glsl", "vec4 Shade() {\n  return nonsense;\n}");
  AddSprite("sprite: halves")->sharedMaterial = MakeAsset<Material>(Shader::Find("bad"));
  // Three frames use the shader, yet only one error may be logged.
  Step(3);
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(TakeErrors().find("bad.glsl: 0:2"), std::string::npos);
}

TEST_F(Drawing, DrawnTexturesAreReleasedWithTheirLastUser) {
  const int before = Texture::LiveCount();
  const auto sprite = AddSprite("sprite: halves");
  Step();
  EXPECT_EQ(Texture::LiveCount(), before + 1);
  // The texture must go although the local reference to the sprite is still in scope.
  Destroy(sprite->gameObject);
  Resources::UnloadUnusedAssets();
  Step();
  EXPECT_EQ(Texture::LiveCount(), before);
}

}  // namespace
}  // namespace tl
