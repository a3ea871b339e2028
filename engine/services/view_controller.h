#pragma once

#include <memory>

#include "engine/core/static.h"

namespace tl {

/// A screen of the phone's own interface. The game has none to draw, so this only keeps track of
/// which stands over which.
class UIViewController {
 public:
  virtual ~UIViewController() = default;

  /// The controller of the application's key window; none until native code installs one.
  static inline Static<std::shared_ptr<UIViewController>> keyWindowRoot;

  virtual void PresentViewController(std::shared_ptr<UIViewController> controller,
                                     bool /*animated*/) {
    presented_ = std::move(controller);
  }
  const std::shared_ptr<UIViewController>& PresentedViewController() const { return presented_; }

 private:
  std::shared_ptr<UIViewController> presented_;
};

}  // namespace tl
