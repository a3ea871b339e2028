/*
 * Builds one engine run for each test over devices that the fixture owns, and moves it on by hand.
 * SetUp goes through Relaunch, which makes the run, hands it the devices and begins it. The input
 * helpers queue an event and then step, so the event is waiting when the frame starts. Steps,
 * waits and input all end in the virtual Frame, so a subclass that overrides it sees each one.
 */
#include "tests/support/engine_test.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/device.h"
#include "engine/render/camera.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"

namespace tl {
namespace {

std::string MakeTemporaryFolder() {
  // The string must be writable, as mkdtemp puts the folder's real name over the six X's.
  std::string pattern = std::filesystem::temp_directory_path() / "throughline-test-XXXXXX";
  return mkdtemp(pattern.data());
}

}  // namespace

// `folder` is declared ahead of the devices, so its name is ready when `fileStore` builds its own
// path from it.
EngineTest::EngineTest() : folder(MakeTemporaryFolder()) {
  profile.resourceFolders = {folder + "/resources", PROJECT_ROOT "/tests/resources",
                             PROJECT_ROOT "/resources"};
  profile.streamingAssetsPath = PROJECT_ROOT "/resources/levels";
}

EngineTest::~EngineTest() { std::filesystem::remove_all(folder); }

void EngineTest::TearDown() {
  // The run ends first, so that errors logged while it shuts down still fail the test.
  run.reset();
  EXPECT_EQ(TakeErrors(), "");
}

void EngineTest::ProvideDevices() {
  Device<LogDevice>::Provide(log);
  Device<DeviceProfile>::Provide(profile);
  Device<Clock>::Provide(clock);
  Device<GraphicsDevice>::Provide(graphics);
  Device<ImageDecoder>::Provide(imageDecoder);
  Device<Shell>::Provide(shell);
  Device<FontDevice>::Provide(fonts);
  Device<FileStore>::Provide(fileStore);
  Device<OperatingSystem>::Provide(operatingSystem);
  Device<AudioDevice>::Provide(audio);
  Device<InputDevice>::Provide(input);
  Device<HttpClient>::Provide(web);
  Device<AlertDevice>::Provide(alerts);
}

void EngineTest::Relaunch() {
  // Without this, the new run would be built while the old one was still alive.
  run.reset();
  run = std::make_unique<tl::Run>();
  ProvideDevices();
  run->Begin();
}

void EngineTest::Frame() {
  // Time moves before the step, so the frame already sees the later time.
  clock.Advance(kFrameSeconds);
  run->Step();
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) Frame();
}

void EngineTest::Wait(double seconds) {
  // Rounds to the nearest frame, since the division can land just under a whole number: 0.1
  // seconds gives 6 frames, and 0.005 gives none.
  Step(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void EngineTest::WriteResource(const std::string& file, const std::string& contents) {
  const std::filesystem::path path = folder + "/resources/" + file;
  // A name such as "ui/door.yaml" needs its folder first; opening a stream makes none.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << contents;
}

Ref<GameObject> EngineTest::Spawn(const std::string& yaml) {
  // A number of its own keeps a spawn from overwriting the file of an earlier one.
  const std::string path = "spawned" + std::to_string(++spawned_);
  WriteResource(path + ".yaml", yaml);
  return Instantiate(Prefab::Load(path));
}

void EngineTest::LoadScene(const std::string& name) {
  SceneManager::LoadScene(name);
  Step();
  Step();
}

void EngineTest::Send(const InputEvent& event) {
  input.queue.push_back(event);
  Step();
}

// The point is remembered, so that Release lifts the button where the pointer last was.
void EngineTest::Press(Vector2 point) { Send({InputEvent::Kind::PointerDown, pointer_ = point}); }
void EngineTest::MoveTo(Vector2 point) { Send({InputEvent::Kind::PointerMoved, pointer_ = point}); }
void EngineTest::Release() { Send({InputEvent::Kind::PointerUp, pointer_}); }

void EngineTest::Tap(Vector2 point) {
  Press(point);
  Release();
}

void EngineTest::Drag(Vector2 from, Vector2 to, int moves) {
  Press(from);
  // With 8 moves, seven stop at 1/8 to 7/8 of the way and the eighth lands exactly on `to`; press
  // and release make it ten frames.
  for (int i = 1; i < moves; ++i) {
    MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(moves)));
  }
  MoveTo(to);
  Release();
}

void EngineTest::Type(const std::string& text) {
  Send({.kind = InputEvent::Kind::Text, .text = text});
}

void EngineTest::PressKey(KeyCode key, bool control, bool shift) {
  // Queued without a step, so key down and key up both wait for the same single frame.
  input.queue.push_back(
      {.kind = InputEvent::Kind::KeyDown, .key = key, .shift = shift, .control = control});
  Send({.kind = InputEvent::Kind::KeyUp, .key = key});
}

Vector2 EngineTest::ScreenPointOf(const Ref<GameObject>& object) {
  const Ref<RectTransform> rect = object->transform.As<RectTransform>();
  if (rect && object->GetComponentInParent<Canvas>()) return Canvas::ScreenRectOf(*rect).Center();
  return Camera::Main()->WorldToScreenPoint(object->transform->Position()).XY();
}

std::string EngineTest::TakeErrors() {
  std::string text;
  for (const std::string& error : std::exchange(log.errors, {})) text += error + "\n";
  return text;
}

}  // namespace tl
