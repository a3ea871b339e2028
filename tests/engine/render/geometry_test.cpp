/*
 * Checks the geometry behind what is drawn: camera conversions, sliced and tiled sprites, strokes,
 * batching, each renderer's own material and gizmos. Meshes are judged mainly by the summed area
 * of their triangles, so a gap or an overlap shows as a wrong total whatever way the shape was cut
 * up.
 */
#include "engine/render/camera.h"
#include "engine/render/gizmos.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stroke.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

// Adds half the length of the cross product of two edges for each triangle. The winding does not
// matter and overlapping triangles count twice. Indices are read in threes, so their number must
// be a multiple of three.
float AreaOf(const Mesh& mesh) {
  float area = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
    area += Cross(corner(1) - corner(0), corner(2) - corner(0)).Magnitude() / 2;
  }
  return area;
}

using RenderGeometry = EngineTest;

TEST_F(RenderGeometry, CameraConversionsAgreeWithWhatIsDrawn) {
  const auto camera =
      Spawn(
          "{tag: MainCamera, transform: {position: [4, 3, -10], rotation: [10, 20, 30], scale: 3},"
          " components: {Camera: {}}}")
          ->GetComponent<Camera>();
  EXPECT_EQ(Camera::Main(), camera);
  const Vector3 world{6, 2, 1};
  for (const bool orthographic : {true, false}) {
    camera->orthographic = orthographic;
    const Vector3 screen = camera->WorldToScreenPoint(world);
    const Vector2 clip = (camera->Projection() * camera->WorldToCamera()).Project(world).XY();
    // Clip coordinates run from -1 to 1, so adding one and scaling by half the screen, here 1920
    // by 1080, gives pixels.
    EXPECT_LT(Distance(screen.XY(), Scale(clip + Vector2::kOne, {960, 540})), 0.01f);
    EXPECT_LT(Distance(camera->ScreenToWorldPoint(screen), world), 1e-4f);
    const Ray ray = camera->ScreenPointToRay(screen);
    // Going as far along the ray as the point is from its origin lands on the point only if the
    // ray runs through it and has a direction of length one.
    EXPECT_LT(Distance(ray.At(Distance(ray.origin, world)), world), 1e-3f);
  }
  camera->SetEnabled(false);
  EXPECT_FALSE(Camera::Main());
}

TEST_F(RenderGeometry, SlicesAndTilesCoverTheirAreaExactly) {
  const auto sprite = Sprite::Create(MakeAsset<Texture>(30, 30), {0, 0, 30, 30}, {});
  sprite->border = {10, 10, 10, 10};
  for (const SpriteDrawMode mode : {SpriteDrawMode::Sliced, SpriteDrawMode::Tiled}) {
    // Among these are a size that is no multiple of the tile, one narrower than its two borders of
    // 10, an empty one and a negative one.
    for (const Vector2 size : {Vector2{55, 42}, {8, 100}, {0, 0}, {-40, 40}, {1e5f, 20}}) {
      Mesh mesh;
      sprite->AppendMesh(mesh, {3, 4, size.x, size.y}, mode, 1);
      const float wanted = std::abs(size.x * size.y);
      EXPECT_NEAR(AreaOf(mesh), wanted, wanted * 1e-4f) << size.x;
      // A strip 1e5 wide would need 10000 middle tiles of 10, so the mesh has to stay small and
      // still cover the whole area.
      EXPECT_LT(mesh.vertices.size(), 2000u);
    }
  }
  Mesh frame;
  // The last argument leaves out the middle, which is 50 less a border of 10 on each side, so 30
  // by 30.
  sprite->AppendMesh(frame, {0, 0, 50, 50}, SpriteDrawMode::Sliced, 1, {}, false);
  EXPECT_FLOAT_EQ(AreaOf(frame), 50 * 50 - 30 * 30);
}

TEST_F(RenderGeometry, AStrokeBendsWithoutGapOrOverlap) {
  Mesh mesh;
  Stroke{{{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 4, 0}, {8, 4, 0}}}.AppendMesh(mesh);
  // Three legs of length 4 and width 1 make 12, and the repeated point must add nothing. At each
  // of the two bends the outer corner, a square of 0.5 by 0.5, is rounded to a quarter circle of
  // radius 0.5, whose area is π/16.
  const float cutOffAtEachCorner = 0.25f - Mathf::kPi / 16;
  EXPECT_NEAR(AreaOf(mesh), 12 - 2 * cutOffAtEachCorner, 0.01f);

  mesh.Clear();
  // The line turns straight back on itself, where a pointed corner would run off without end.
  Stroke{{{0, 0, 0}, {4, 0, 0}, {0, 0, 0}}}.AppendMesh(mesh);
  for (const Vertex& vertex : mesh.vertices) EXPECT_LT(vertex.position.Magnitude(), 6.5f);
}

TEST_F(RenderGeometry, EqualNeighboursAreOneBatchAndTheUnseenAreLeftOut) {
  WriteResource("dot.svg", R"(<svg width="10" height="10"></svg>)");
  Spawn("{transform: {position: [0, 0, -10]}, components: {Camera: {cullingMask: 1}}}");
  // Colour and flipping must not split the batch. The fully transparent dot is left out, as are
  // the one at x = 50 and the one on the UI layer below, so three dots of two triangles remain.
  for (const char* change : {"", "color: '#FF0000'", "flipX: true", "color: '#FFFFFF00'"}) {
    Spawn(std::string("components: {SpriteRenderer: {sprite: dot, ") + change + "}}");
  }
  Spawn("{transform: {position: [50, 0]}, components: {SpriteRenderer: {sprite: dot}}}");
  Spawn("{layer: UI, components: {SpriteRenderer: {sprite: dot}}}");
  Step();
  EXPECT_EQ(graphics.batchCount, 1u);
  EXPECT_EQ(graphics.triangleCount, 6u);
}

TEST_F(RenderGeometry, ARendererChangesOnlyItsOwnMaterial) {
  WriteResource("paint.yaml", "color: '#FF0000'");
  const auto first = Spawn("components: {SpriteRenderer: {sharedMaterial: paint}}")
                         ->GetComponent<SpriteRenderer>();
  // GetMaterial gives the renderer a copy of its own, so the loaded paint stays red. The first
  // copy turns yellow, and the clone starts from that yellow, so adding blue makes it white.
  first->GetMaterial()->color.g = 1;
  const auto second = Instantiate(first);
  second->GetMaterial()->color.b = 1;
  EXPECT_EQ(Resources::Load<Material>("paint")->color, Color::kRed);
  EXPECT_EQ(first->GetMaterial()->color, (Color{1, 1, 0, 1}));
  EXPECT_EQ(second->GetMaterial()->color, Color::kWhite);
}

TEST_F(RenderGeometry, GizmosLastOneFrame) {
  Gizmos::SetColor(Color::kRed);
  Gizmos::DrawLine({}, Vector3::kUp);
  EXPECT_EQ(Gizmos::Lines().at(0).color, Color::kRed);
  Step();
  EXPECT_TRUE(Gizmos::Lines().empty());
}

}  // namespace
}  // namespace tl
