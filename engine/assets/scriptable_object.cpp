/*
 * Reads a settings asset by handing its parsed YAML to the object's own type description.
 */
#include "engine/assets/scriptable_object.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(ScriptableObject, Object);

void ScriptableObject::ReadFile(const ResourceFile& file) {
  GetType().Read(file.ReadYaml(), static_cast<Object*>(this), ReadContext(true));
}

}  // namespace tl
