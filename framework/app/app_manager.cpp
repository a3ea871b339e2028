/*
 * Sets the framework up in a fixed order as the manager wakes, then serves pausing, fades, the
 * modal blocker and the fit to the screen. PreAwake hands the design size to the fitter and the
 * scaler, creates the optional layers and calls Init, which opens the window manager, initialises
 * the listed services and ends with StartRegulation. The first page waits for Start. Engine events
 * are followed from OnEnable to OnDisable, but window changes from the set-up until OnDestroy.
 * Either layer may be null, so the methods that use one test it first.
 */
#include "framework/app/app_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/services/player_prefs.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/camera/ortho_size_fitter.h"
#include "framework/storage/cloud_key_value_store.h"
#include "framework/storage/save_store.h"
#include "framework/text/build_switches.h"
#include "framework/tools/object_tools.h"
#include "framework/windows/fade_panel.h"
#include "framework/windows/modal_blocker.h"
#include "framework/windows/window_manager.h"

namespace tl {

REGISTER_TYPE(AppManager, RuvoBehaviour);
REGISTER_TYPE(PersistentHelper, MonoBehaviour);

namespace {

// The cloud store is given its handler as a string, so this one constant serves both that call and
// the registration in Describe. If the two differed, the name passed to the store would match no
// registered method.
constexpr char kCloudHandler[] = "OnCloudChanged";

// Gives null when the prefab is not set, and the manager then runs without that layer.
template <class T>
Ref<T> CreateLayer(const Ref<GameObject>& prefab, const Ref<Transform>& parent, const char* name) {
  if (!prefab) return nullptr;
  const Ref<GameObject> layer = CommonTools::InstantiateUnder(prefab, parent);
  layer->name = name;
  CommonTools::StretchToAnchors(layer->transform);
  return layer->GetComponent<T>();
}

}  // namespace

void AppManager::Describe(Type<AppManager>& type) {
  type.Field("designWidth", &AppManager::designWidth)
      .Field("designHeight", &AppManager::designHeight)
      .Field("startPageId", &AppManager::startPageId)
      .Field("mainPageId", &AppManager::mainPageId)
      .Field("menuPageId", &AppManager::menuPageId)
      .Field("gamePageId", &AppManager::gamePageId)
      .Field("fitterFlag", &AppManager::fitterFlag)
      .Field("useICloud", &AppManager::useICloud)
      .Field("createHelper", &AppManager::createHelper)
      .Field("orthoFitter", &AppManager::orthoFitter)
      .Field("canvasScaler", &AppManager::canvasScaler)
      .Field("uiRoot", &AppManager::uiRoot)
      .Field("noticeRoot", &AppManager::noticeRoot)
      .Field("blockerPrefab", &AppManager::blockerPrefab)
      .Field("fadePanelPrefab", &AppManager::fadePanelPrefab)
      .Field("musicSource", &AppManager::musicSource)
      .Field("pagesRoot", &AppManager::pagesRoot)
      .Field("windowsRoot", &AppManager::windowsRoot)
      .Field("characterRoot", &AppManager::characterRoot)
      .Field("pageFolder", &AppManager::pageFolder)
      .Field("windowFolder", &AppManager::windowFolder)
      .Field("pageEntries", &AppManager::pageEntries)
      .Field("windowEntries", &AppManager::windowEntries)
      .Field("services", &AppManager::services)
      .Method("LoadScene", &AppManager::LoadScene)
      .Method("ReturnToMainPage", &AppManager::ReturnToMainPage)
      .Method("Pause", &AppManager::Pause)
      .Method("Resume", &AppManager::Resume)
      .Method(kCloudHandler, &AppManager::OnCloudChanged);
}

void AppManager::PreAwake() {
  RuvoBehaviour::PreAwake();
  *instance_ = this;
  *alive_ = true;
  // The fitter and the scaler are used here without a test, so both must be assigned in the scene.
  orthoFitter->designWidth = designWidth;
  orthoFitter->designHeight = designHeight;
  orthoFitter->fitHeightWhenWide = fitterFlag;
  canvasScaler->referenceResolution = {designWidth, designHeight};
  DontDestroyOnLoad(gameObject);
  // The layers come before Init, because Init already sets the state of the modal blocker.
  modalBlocker = CreateLayer<ModalBlocker>(blockerPrefab, windowsRoot, "ModalBlocker");
  fadePanel = CreateLayer<FadePanel>(fadePanelPrefab, uiRoot, "FadePanel");
  if (useICloud) CloudKeyValueStore::Init(gameObject->name, kCloudHandler);
  if (createHelper) EnsureHelper();
  Init();
}

void AppManager::Init() {
  // Switched before the event and the services, so that whatever they read from the build switches
  // is already right for the platform.
  if (Application::Platform() == RuntimePlatform::IPhonePlayer) BuildSwitches::SetIosMode(true);
  *initialized_ = true;
  // Handlers find IsInitialized() true, but the window manager is not set up until the next step,
  // so they must not show pages or windows.
  Initialized->Raise();
  SetupWindows();
  // The subscription in SetupWindows is made after WindowManager::Init and reports later changes
  // only, so the blocker's first state is set by hand.
  UpdateModalBlocker();
  InitListed();
  (*StartRegulation)();
}

void AppManager::SetupWindows() {
  WindowManager::Init(
      {pageEntries, windowEntries, pagesRoot, windowsRoot, pageFolder, windowFolder});
  WindowManager::WindowChanged->Add(this, &AppManager::OnWindowChanged);
}

void AppManager::InitListed() {
  // A service may rely on those listed before it, but not on those after it.
  for (const Ref<ServiceBehaviour>& service : services) service->Init();
}

void AppManager::OnEnable() {
  RuvoBehaviour::OnEnable();
  SceneManager::SceneLoaded->Add(this, &AppManager::OnSceneLoaded);
  Screen::Resized->Add(this, &AppManager::OnScreenResized);
  PlayerPrefs::ChangedOutside->Add(this, &AppManager::OnSettingsChanged);
}

void AppManager::Start() {
  RuvoBehaviour::Start();
  WindowManager::ShowPage(startPageId);
}

void AppManager::OnDisable() {
  RuvoBehaviour::OnDisable();
  SceneManager::SceneLoaded->Remove(this, &AppManager::OnSceneLoaded);
  Screen::Resized->Remove(this, &AppManager::OnScreenResized);
  PlayerPrefs::ChangedOutside->Remove(this, &AppManager::OnSettingsChanged);
}

void AppManager::OnDestroy() {
  RuvoBehaviour::OnDestroy();
  *alive_ = false;
  // This pairs with SetupWindows and not with OnEnable: a manager that is merely disabled still
  // keeps the blocker in step with the windows.
  WindowManager::WindowChanged->Remove(this, &AppManager::OnWindowChanged);
}

void AppManager::OnScreenResized() {
  // Leaves a request on the fitter instead of working out the size here. Several resizes before
  // the fitter acts on it leave just the one flag set.
  if (orthoFitter) orthoFitter->refitRequested = true;
}

void AppManager::OnCloudChanged() {
  Debug::Log("The cloud store was changed on another device");
  // Ends in the same event as OnSettingsChanged, so listeners need not know which store was
  // changed.
  SaveStore::ChangedElsewhere->Raise();
}

void AppManager::OnSettingsChanged() {
  Debug::Log("The settings file was changed by another program");
  SaveStore::ChangedElsewhere->Raise();
}

// The flag and the time scale are set before the event, so handlers see the new state. Calls are
// not counted: one Resume ends any number of pauses, and it sets the scale to 1 whatever it was
// before.
void AppManager::Pause() {
  paused = true;
  Time::SetTimeScale(0);
  Paused->Raise();
}

void AppManager::Resume() {
  paused = false;
  Time::SetTimeScale(1);
  Resumed->Raise();
}

void AppManager::ShowFadePanel(UnityAction callback, float duration) {
  if (fadePanel) fadePanel->Cover(std::move(callback), duration);
}

void AppManager::HideFadePanel(UnityAction callback, float duration) {
  if (fadePanel) fadePanel->Uncover(std::move(callback), duration);
}

void AppManager::StopFade() {
  if (fadePanel) fadePanel->Stop();
}

void AppManager::UpdateModalBlocker() {
  const Ref<RuvoWindow> top = WindowManager::TopWindow();
  // With no window open, top is null, the second argument is false and the blocker is hidden.
  SetModalBlocker(top, top && top->modal);
}

void AppManager::SetModalBlocker(const Ref<RuvoWindow>& window, bool modal) {
  if (modalBlocker) modal ? modalBlocker->ShowBehind(window) : modalBlocker->Hide();
}

// Until the fitter has worked out a size, the main camera's own size is given.
float AppManager::OrthographicSize() const {
  return orthoFitter && orthoFitter->HasSize() ? orthoFitter->Size()
                                               : Camera::Main()->orthographicSize;
}

Ref<RectTransform> AppManager::CanvasRect() {
  if (!canvasRect) canvasRect = canvasScaler->GetComponent<RectTransform>();
  return canvasRect;
}

bool AppManager::IsWideScreen() { return OrthoSizeFitter::IsWideScreen(); }

bool AppManager::IsDeviceModel() {
  const std::string& model = Application::Profile().deviceModel;
  // The identifier may stand anywhere in the model string, so a longer string that contains it
  // counts as well.
  return model.find("iPhone10,3") != model.npos || model.find("iPhone10,6") != model.npos;
}

void AppManager::EnsureHelper() {
  // The helper is held in a static and HideHelper merely deactivates it, so a later call wakes the
  // same object and no second one is made.
  if (*helper_) return helper_->SetActive(true);
  *helper_ = GameObject::Create("PersistentHelper");
  helper_->AddComponent<PersistentHelper>();
  DontDestroyOnLoad(*helper_);
}

void AppManager::HideHelper() {
  if (*helper_) helper_->SetActive(false);
}

}  // namespace tl
