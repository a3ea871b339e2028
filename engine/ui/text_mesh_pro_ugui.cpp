/*
 * Registers the component and lets callers ask for a fresh mesh.
 */
#include "engine/ui/text_mesh_pro_ugui.h"

#include "engine/text/text_fields.h"

namespace tl {

REGISTER_TYPE(TextMeshProUGUI, TextGraphic);
void TextMeshProUGUI::Describe(Type<TextMeshProUGUI>& type) { DescribeText(type); }

void TextMeshProUGUI::ForceMeshUpdate() {
  // Marked dirty before it is fetched, so the earlier mesh is not reused.
  SetVerticesDirty();
  GetMesh();
}

}  // namespace tl
