/*
 * Samples the engine's smoothed frame time at intervals and draws the resulting rate as text.
 * Update stores the value and OnGUI draws it, so the number holds still between samples.
 */
#include "uikit/widgets/fps_counter.h"

#include "engine/core/describe.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/services/number_text.h"
#include "engine/text/gui.h"

namespace tl {

REGISTER_TYPE(FpsCounter, RuvoBehaviour);

void FpsCounter::Describe(Type<FpsCounter>& type) {
  type.Field("updateInterval", &FpsCounter::updateInterval);
}

void FpsCounter::Start() {
  RuvoBehaviour::Start();
  // The first sample is therefore due one interval after the start, and the label reads 0 until
  // then.
  lastUpdate = Time::RealtimeSinceStartup();
}

void FpsCounter::Update() {
  const float now = Time::RealtimeSinceStartup();
  // A smoothed time of 0 would divide by zero. As lastUpdate is left alone, the next frame tries
  // again.
  if (now <= lastUpdate + updateInterval || Time::SmoothDeltaTime() <= 0) return;
  fps = 1 / Time::SmoothDeltaTime();
  lastUpdate = now;
}

void FpsCounter::OnGUI() {
  // The division is between whole numbers: a height of 1080 gives a font size of 27.
  const auto part = [](int pixels, int parts) { return static_cast<float>(pixels / parts); };
  const int width = Screen::Width(), height = Screen::Height();
  GUIStyle style;
  style.fontSize = part(height, 40);
  style.textColor = Color::kRed;
  GUILayout::BeginArea({part(width, 50), part(height, 30), part(width, 1), part(height, 20)});
  GUILayout::Label("FPS: " + FixedText(fps, 1), style);
  GUILayout::EndArea();
}

}  // namespace tl
