/*
 * Passes the middle of the board to `CameraService`, so in a running game a camera must have been
 * published first.
 */
#include "framework/camera/camera_centering.h"

#include "engine/core/describe.h"
#include "framework/camera/camera_service.h"

namespace tl {

REGISTER_TYPE(CameraCentering, MonoBehaviour);

void CameraCentering::Describe(Type<CameraCentering>& type) {
  type.Field("rows", &CameraCentering::rows)
      .Field("columns", &CameraCentering::columns)
      .Method("Center", &CameraCentering::Center);
}

void CameraCentering::SetSize(float rowCount, float columnCount) {
  rows = rowCount;
  columns = columnCount;
  Center();
}

// Columns run along x and rows along y: 8 rows by 6 columns centre on (3, 4).
void CameraCentering::Center() { CameraService::CenterOn({columns / 2, rows / 2}); }

}  // namespace tl
