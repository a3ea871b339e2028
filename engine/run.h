#pragma once

namespace tl {

/// One run of the engine, from launch to quit. There is one at a time. The host makes it, provides
/// its devices, begins it, asks for the first scene, and steps it. When it ends, every object is
/// destroyed and every `Static` forgotten.
class Run {
 public:
  Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run();

  /// Call it once the devices are provided. The run's time counts from here.
  void Begin();

  /// One frame.
  void Step();

  /// The window lost the player's attention: what the player held is let go, and what is not yet
  /// saved is written. The game plays on.
  void LoseFocus();
  /// The application was put away, as a minimised window is, or came back. It loses the focus as
  /// well, and the host steps no frame meanwhile: every sound is held where it is, to go on from
  /// there.
  void SetPaused(bool paused);
};

}  // namespace tl
