#pragma once

#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

class TextMeshPro;
struct Mesh;

/// Moves the top and the bottom edge of a text onto two sloped lines. Of the four ends only y
/// counts. A text of fewer than two characters is left as it is.
class TextMeshWarp : public RuvoBehaviour {
 public:
  Vector3 topStart, bottomStart, topEnd, bottomEnd;
  Ref<TextMeshPro> text;

  /// Captures the text's shape if it has not yet, then warps. From then on it captures anew
  /// whenever the text is rebuilt.
  void Apply();
  /// Always from the captured shape, so warping twice bends no further.
  void Warp();

  static void Describe(Type<TextMeshWarp>& type);

 protected:
  void Start() override;

 private:
  void Capture();

  std::vector<Vector3> baseVertices;
  Mesh* mesh = nullptr;  // the text's own, from the first capture on
};

}  // namespace tl
