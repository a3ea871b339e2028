#pragma once

#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

/// Shows the frame rate in the upper-left corner of the screen.
class FpsCounter : public RuvoBehaviour {
 public:
  float updateInterval = 0.5f;  // seconds of real time

  float Fps() const { return fps; }

  static void Describe(Type<FpsCounter>& type);

 protected:
  void Start() override;
  void Update() override;
  void OnGUI() override;

 private:
  float lastUpdate = 0;
  float fps = 0;
};

}  // namespace tl
