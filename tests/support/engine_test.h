#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/device_profile.h"
#include "engine/run.h"
#include "engine/scene/game_object.h"
#include "platform/desktop/folder_file_store.h"
#include "platform/desktop/posix_system.h"
#include "platform/freetype/freetype_fonts.h"
#include "platform/headless/manual_clock.h"
#include "platform/headless/memory_log.h"
#include "platform/headless/memory_shell.h"
#include "platform/headless/null_graphics.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/scripted_alerts.h"
#include "platform/headless/scripted_input.h"
#include "platform/headless/scripted_web.h"
#include "platform/sdl/sdl_image_decoder.h"

namespace tl {

/// A run of the engine on headless devices, stepped by hand. An error in the log fails the test,
/// unless the test takes it. Resources come from the test's own folder, then from tests/resources,
/// then from the game's.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60;

  EngineTest();
  ~EngineTest() override;
  void SetUp() override { Relaunch(); }
  void TearDown() override;

  /// A fixture that needs more devices adds them here.
  virtual void ProvideDevices();

  /// Ends the run, if there is one, and begins another. The devices, and so the saved data, stay.
  void Relaunch();

  /// One frame. Every step and every wait goes through it.
  virtual void Frame();
  void Step(int frames = 1);
  void Wait(double seconds);

  /// Puts a file such as "ui/door.yaml" among this test's resources.
  void WriteResource(const std::string& file, const std::string& contents);
  /// Makes an object in the active scene from the text of a prefab file.
  Ref<GameObject> Spawn(const std::string& yaml);
  /// Loads the scene at the end of one frame, and draws it in the next.
  void LoadScene(const std::string& name);

  /// The player, with the mouse's left button; points are screen pixels. Each step takes a frame.
  void Press(Vector2 point);
  void MoveTo(Vector2 point);
  void Release();
  void Tap(Vector2 point);
  void Drag(Vector2 from, Vector2 to, int moves = 8);
  void Type(const std::string& text);
  void PressKey(KeyCode key, bool control = false, bool shift = false);

  /// The middle of the object's rectangle on a canvas, or else its position in the main camera.
  static Vector2 ScreenPointOf(const Ref<GameObject>& object);

  /// The errors logged so far, one to a line. They no longer fail the test.
  std::string TakeErrors();

  const std::string folder;  // empty at first, and removed after the test
  DeviceProfile profile;
  ManualClock clock;
  MemoryLog log;
  NullGraphics graphics;
  SdlImageDecoder imageDecoder;
  MemoryShell shell;
  FolderFileStore fileStore{folder + "/data"};
  PosixSystem operatingSystem;
  RecordingAudio audio;
  ScriptedInput input;
  ScriptedWeb web;
  ScriptedAlerts alerts;
  FreeTypeFonts fonts;
  std::unique_ptr<tl::Run> run;

 private:
  void Send(const InputEvent& event);

  int spawned_ = 0;
  Vector2 pointer_;
};

}  // namespace tl
