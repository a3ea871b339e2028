#include "engine/services/android_interop.h"

#include "engine/core/application.h"
#include "engine/core/device.h"

namespace tl {

std::shared_ptr<AndroidJavaObject> AndroidJavaClass::GetStatic(const std::string& field) const {
  AndroidRuntime* runtime = Device<AndroidRuntime>::Find();
  if (!runtime || Application::Platform() != RuntimePlatform::Android) return nullptr;
  return runtime->StaticField(name_, field);
}

}  // namespace tl
