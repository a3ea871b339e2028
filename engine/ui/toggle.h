#pragma once

#include "engine/ui/button.h"

namespace tl {

/// A check box.
class Toggle : public Clickable {
 public:
  Ref<Graphic> graphic;  // the tick, shown while it is on
  UnityEventOf<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);

  static void Describe(Type<Toggle>& type);

 protected:
  void OnEnable() override { ShowTick(); }
  void LateUpdate() override;
  void Press() override { SetIsOn(!isOn_); }

 private:
  void ShowTick();

  bool isOn_ = false;
};

}  // namespace tl
