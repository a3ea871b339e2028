#include "game/flow/curve_library.h"

#include "engine/core/describe.h"
#include "engine/scene/prefab.h"

namespace tl {

REGISTER_TYPE(CurveLibrary, MonoBehaviour);

void CurveLibrary::Describe(Type<CurveLibrary>& type) {
  type.Field("curves", &CurveLibrary::curves);
}

Ref<CurveLibrary> CurveLibrary::Load() {
  return Prefab::Load("board/curves")->GetComponent<CurveLibrary>();
}

}  // namespace tl
