#include "framework/tools/child_setup.h"

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "framework/tools/object_extensions.h"

namespace tl {

REGISTER_TYPE(ObjectMarker, MonoBehaviour);
REGISTER_TYPE(GroupMarker, MonoBehaviour);

void NamedChildStepA::Apply(const Ref<GameObject>& object) {
  ChildSetupStep::Apply(object);
  ObjectExtensions::GetOrAddChild<SpriteRenderer>(object->transform, "Picture");
}

void NamedChildStepB::Apply(const Ref<GameObject>& object) {
  ChildSetupStep::Apply(object);
  ObjectExtensions::GetOrAddChild<AudioSource>(object->transform, "Sound");
}

Ref<Component> ChildKitSetup::Apply(const Ref<GameObject>& object) {
  const auto filter = ObjectExtensions::GetOrAddChild<MeshFilter>(object->transform, "Solid");
  filter->gameObject->AddComponent<MeshRenderer>();
  return filter->gameObject->AddComponent<BoxCollider>();
}

}  // namespace tl
