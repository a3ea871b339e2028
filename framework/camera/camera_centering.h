#pragma once

#include "engine/scene/mono_behaviour.h"

namespace tl {

/// Puts the published camera over the middle of a board of unit cells that starts at the origin.
class CameraCentering : public MonoBehaviour {
 public:
  float rows = 0;
  float columns = 0;

  /// Centres too.
  void SetSize(float rowCount, float columnCount);
  void Center();

  static void Describe(Type<CameraCentering>& type);
};

}  // namespace tl
