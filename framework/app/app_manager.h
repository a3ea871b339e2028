#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/core/animation_curve.h"
#include "engine/scene/scene_manager.h"
#include "framework/behaviour/service_behaviour.h"
#include "framework/windows/window_manager_config.h"

namespace tl {

class AudioSource;
class CanvasScaler;
class FadePanel;
class ModalBlocker;
class OrthoSizeFitter;
class RectTransform;
class RuvoWindow;
struct AudioClip;

/// The one application object, kept for the whole run. It sets the framework up as it wakes, and
/// then changes scenes and pages, plays the music, pauses, and covers the screen.
class AppManager : public RuvoBehaviour {
 public:
  float designWidth = 1920;
  float designHeight = 1080;
  WindowId startPageId = WindowId::None;
  WindowId mainPageId = WindowId::None;
  WindowId menuPageId = WindowId::None;
  WindowId gamePageId = WindowId::None;
  bool fitterFlag = true;  // the fitter's `fitHeightWhenWide`
  bool useICloud = true;
  bool createHelper = false;
  Ref<OrthoSizeFitter> orthoFitter;
  Ref<CanvasScaler> canvasScaler;
  Ref<Transform> uiRoot;          // of the fade panel and of `WindowLoader`'s windows
  Ref<Transform> noticeRoot;      // of floating notices
  Ref<GameObject> blockerPrefab;  // this and the next two are optional
  Ref<GameObject> fadePanelPrefab;
  Ref<AudioSource> musicSource;
  Ref<Transform> pagesRoot;
  Ref<Transform> windowsRoot;
  Ref<Transform> characterRoot;
  std::string pageFolder = "pages";
  std::string windowFolder = "windows";
  std::vector<WindowEntry> pageEntries;
  std::vector<WindowEntry> windowEntries;
  std::vector<Ref<ServiceBehaviour>> services;  // initialised in this order

  /// Raised before the windows and the services are set up.
  static inline Static<Event<>> Initialized;
  static inline Static<Event<>> Paused, Resumed;
  /// With the scene's name: as its load begins, and as its page is shown.
  static inline Static<Event<const std::string&>> SceneLoading, SceneLoaded;
  static inline Static<Event<>> SceneCleared, ReturnedToMain;
  static inline Static<Event<>> ApplicationEvent7, ApplicationEvent8, ApplicationEvent9;

  /// The last step of the set-up. The program fills it before it loads the first scene.
  static inline Static<UnityAction> StartRegulation;

  /// Puts the menu marker before the name of every scene that is loaded.
  static inline Static<bool> PrefixSceneNames;

  static Ref<AppManager> Instance() { return *instance_; }
  static bool IsAlive() { return *alive_; }
  static bool IsInitialized() { return *initialized_; }

  // Scenes. From the start of a load until the menu or the game page is shown, other loads and the
  // return to the main page are ignored. A load in single mode shows the page by itself when the
  // scene's name holds "menu" or "game", and otherwise keeps the page and ends all the same; after
  // an additive load the caller must show the page. A load that fails ends too.

  void LoadSceneByName(std::string name, bool async);
  void LoadScene(std::string name) { LoadSceneByName(std::move(name), false); }
  void LoadSceneAsync(std::string name) { LoadSceneByName(std::move(name), true); }
  /// False when it was ignored.
  bool LoadSceneAdditive(std::string name);
  /// Holds back, or lets go, the last asynchronous load.
  void AllowSceneActivation(bool allow);
  void ShowMenuPage() { EndLoad(menuPageId); }
  void ShowGamePage() { EndLoad(gamePageId); }
  void ReturnToMainPage();
  /// `destroyNamed` destroys the object "Board".
  void CleanupScene(bool destroyNamed);
  void ClearScene() { CleanupScene(true); }
  const std::string& CurrentScene() const { return currentScene; }
  const std::string& PendingScene() const { return pendingScene; }

  // These go straight to the engine.

  using Operation = std::shared_ptr<AsyncOperation>;
  static std::string ScenePath(const std::string& name);
  /// Without the prefix.
  static void LoadSceneImmediate(const std::string& name) { SceneManager::LoadScene(name); }
  static Operation LoadSingleAsync(const std::string& name);
  static Operation LoadAdditive(const std::string& name);
  static void LoadAdditiveSync(const std::string& name) { LoadAdditive(name); }
  static bool UnloadScene(const std::string& name);

  // Music. Asking for the clip that the source already holds does nothing.

  /// A cross-fade that is under way gives way to it.
  void PlayMusicClip(const AssetRef<AudioClip>& clip);
  /// Out and then in, each along the curve, whose time is in seconds and which must reach 1.
  void CrossFadeMusic(const AnimationCurve& curve, const AssetRef<AudioClip>& clip);
  void SetMusicMute(bool mute);

  void Pause();
  void Resume();
  bool IsPaused() const { return paused; }

  // The screen. Without a fade panel nothing happens, and no callback is called.

  void ShowFadePanel(UnityAction callback, float duration);
  void ShowFadePanel(float duration) { ShowFadePanel(nullptr, duration); }
  void HideFadePanel(UnityAction callback, float duration);
  void HideFadePanel(float duration) { HideFadePanel(nullptr, duration); }
  void StopFade();
  void UpdateModalBlocker();
  void SetModalBlocker(const Ref<RuvoWindow>& window, bool modal);

  float OrthographicSize() const;
  Ref<RectTransform> CanvasRect();
  static bool IsWideScreen();
  /// Whether the device is one of two phone models whose screen has a notch.
  static bool IsDeviceModel();

  /// The auxiliary object, which is kept across loads.
  static void EnsureHelper();
  static void HideHelper();

  static void RaiseApplicationEvent7() { ApplicationEvent7->Raise(); }
  static void RaiseApplicationEvent8Or9(bool ninth) {
    (ninth ? ApplicationEvent9 : ApplicationEvent8)->Raise();
  }

  static void Describe(Type<AppManager>& type);

 protected:
  void PreAwake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Init();
  void SetupWindows();
  void InitListed();
  void OnWindowChanged() { UpdateModalBlocker(); }
  void OnScreenResized();
  /// Another device or program has changed the store: the game takes in what it holds.
  void OnCloudChanged();
  void OnSettingsChanged();

  bool BeginLoad(std::string name);
  void OnSceneLoaded(const Scene& scene, LoadSceneMode mode);
  /// Shows the page, if any, and lets the next load go ahead.
  void EndLoad(std::optional<WindowId> page);

  Coroutine CrossFadeRoutine(AnimationCurve curve, AssetRef<AudioClip> clip);

  static inline Static<Ref<AppManager>> instance_;
  static inline Static<bool> alive_, initialized_;
  static inline Static<Ref<GameObject>> helper_;

  Ref<ModalBlocker> modalBlocker;
  Ref<FadePanel> fadePanel;
  std::string pendingScene;
  Operation pendingLoad_;  // watched, in case it fails
  bool paused = false;
  std::string currentScene;
  Ref<RectTransform> canvasRect;  // looked up on first use
  Operation loadOperation;
  CoroutineHandle fadeRoutine;
};

/// The component of the manager's auxiliary object: a host for coroutines that outlive a scene.
class PersistentHelper : public MonoBehaviour {};

}  // namespace tl
