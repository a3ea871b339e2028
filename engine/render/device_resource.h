#pragma once

namespace tl {

/// What the graphics device keeps for one texture or shader. The asset owns it, so both go
/// together.
struct DeviceResource {
  virtual ~DeviceResource() = default;
};

}  // namespace tl
