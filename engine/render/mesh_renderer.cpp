/*
 * Chooses what an object's mesh renderer draws and builds the primitive shapes. A mesh source on
 * the object goes first and does its own drawing; otherwise the filter supplies its own mesh or a
 * primitive, which is placed by the object's transform. Primitives are built on first use and
 * shared from then on.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/describe.h"

namespace tl {
namespace {

Mesh MakeQuad() {
  Mesh mesh;
  mesh.AddQuad({-0.5f, -0.5f, 1, 1});
  return mesh;
}

Mesh MakeCube() {
  Mesh mesh;
  for (const Vector3 angles :
       {Vector3{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
    // Unrotated, the face lies at z = -0.5, and uv (0, 0) lands on (-0.5, -0.5, -0.5). The six
    // rotations carry it to the sides of the cube.
    const auto corner = [&](Vector2 uv) {
      return Vertex{Quaternion::Euler(angles) * (Vector3(uv) - Vector3::kOne / 2), uv};
    };
    mesh.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
  }
  return mesh;
}

// Turns a radius of 0.5 through 24 steps of pitch, from 90 to -90 degrees, and 48 of yaw. Sectors
// 0 and 48 meet in space but have u = 0 and u = 1, so the texture closes without running
// backwards.
Mesh MakeSphere() {
  constexpr float kRings = 24, kSectors = 48;
  const auto corner = [](float sector, float ring) {
    const Vector2 uv{sector / kSectors, ring / kRings};
    return Vertex{Quaternion::Euler({90 - uv.y * 180, -uv.x * 360, 0}) * Vector3{0, 0, 0.5f}, uv};
  };
  Mesh mesh;
  for (float ring = 0; ring < kRings; ++ring) {
    for (float sector = 0; sector < kSectors; ++sector) {
      mesh.AddQuad(corner(sector, ring), corner(sector, ring + 1), corner(sector + 1, ring + 1),
                   corner(sector + 1, ring));
    }
  }
  return mesh;
}

// Each `make` function gets its own static mesh, so the pointer stays valid after the call.
template <Mesh (*make)()>
const Mesh* MadeOnce() {
  static const Mesh kMesh = make();
  return &kMesh;
}

}  // namespace

REGISTER_TYPE(MeshFilter, Component);
REGISTER_TYPE(MeshRenderer, Renderer);

/// No file holds a mesh, but a copy of an object shares its original's.
template <>
struct Codec<AssetRef<Mesh>> {
  static void Read(const Node& node, AssetRef<Mesh>&, const ReadContext&) {
    node.Fail("a mesh is made by code; a file can name a primitive");
  }
  static Node Write(const AssetRef<Mesh>&) { return {}; }
};

void MeshFilter::Describe(Type<MeshFilter>& type) {
  type.Field("mesh", &MeshFilter::mesh).Field("primitive", &MeshFilter::primitive);
}

const Mesh* MeshFilter::Shown() const {
  if (mesh) return mesh.get();
  switch (primitive) {
    case PrimitiveType::Quad:
      return MadeOnce<MakeQuad>();
    case PrimitiveType::Cube:
      return MadeOnce<MakeCube>();
    case PrimitiveType::Sphere:
      return MadeOnce<MakeSphere>();
    default:
      return nullptr;
  }
}

void MeshRenderer::Draw(DrawList& list) {
  if (const Ref<IMeshSource> source = GetComponent<IMeshSource>()) {
    return source->DrawMeshes(list, StateWith(nullptr));
  }
  // With neither a mesh nor a primitive, nothing is added to the list.
  const Ref<MeshFilter> filter = GetComponent<MeshFilter>();
  if (const Mesh* mesh = filter ? filter->Shown() : nullptr) {
    list.Add(*mesh, transform->LocalToWorld(), Color::kWhite, StateWith(nullptr));
  }
}

}  // namespace tl
