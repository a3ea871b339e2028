#pragma once

#include "engine/core/static.h"
#include "framework/behaviour/service_behaviour.h"
#include "framework/windows/window_id.h"

namespace tl {

/// The service that follows the changes of scene and page, and takes reports.
class AppEventListener : public ServiceBehaviour {
 public:
  static Ref<AppEventListener> Instance() { return *instance_; }

  /// Logs the text and shows message 0.
  static void Report(std::string text);
  static const std::string& LastReport() { return *lastReport_; }

  const std::string& Note() const { return note; }

  static void Describe(Type<AppEventListener>& type);

 protected:
  virtual void OnSceneLoading(const std::string& /*scene*/) {}
  virtual void OnSceneLoaded(const std::string& /*scene*/) {}
  virtual void OnSceneCleared() {}
  virtual void OnPageChanged(WindowId /*from*/, WindowId /*to*/) {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline Static<Ref<AppEventListener>> instance_;
  static inline Static<std::string> lastReport_;

  std::string note;
};

}  // namespace tl
