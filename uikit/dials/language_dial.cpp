/*
 * Keeps a wheel, a picture and the game's language in agreement. A drag turns the wheel freely;
 * its end picks a sector, and the language is applied once RotateTo has brought the wheel to rest
 * there. A language switched elsewhere arrives through OnLanguageChanged and is shown without
 * being applied again. languageId is what the wheel stands for, while gameLanguage_ is what the
 * settings last reported here.
 */
#include "uikit/dials/language_dial.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "framework/audio/sound_player.h"
#include "framework/storage/save_store.h"
#include "framework/text/game_settings.h"
#include "framework/text/text_tables.h"

namespace tl {
namespace {

constexpr char kPictureFolder[] = "art/languages/";
constexpr float kFullTurn = 360;
constexpr float kSettleDegreesPerFrame = 1;

}  // namespace

REGISTER_TYPE(LanguageDial, DragHandlerBase);

void LanguageDial::Describe(Type<LanguageDial>& type) {
  type.Field("languageId", &LanguageDial::languageId)
      .Field("dial", &LanguageDial::dial)
      .Field("spinSpeed", &LanguageDial::spinSpeed)
      .Field("sectorCount", &LanguageDial::sectorCount)
      .Field("flagImage", &LanguageDial::flagImage)
      .Field("clickSound", &LanguageDial::clickSound)
      .Method("Apply", &LanguageDial::Apply)
      .Method("NextLanguage", &LanguageDial::NextLanguage);
}

void LanguageDial::Awake() {
  DragHandlerBase::Awake();
  using enum LanguageId;
  // Simplified Chinese stands at both 0 and 360, because an angle in the last half sector rounds
  // up to 360: 350 degrees does so. AngleForLanguage finds the entry for 0 first.
  angleToLanguage = {{216, English}, {0, ChineseSimplified},  {36, ChineseTraditional},
                     {72, Russian},  {108, German},           {144, Japanese},
                     {180, French},  {252, Korean},           {288, Portuguese},
                     {324, Spanish}, {360, ChineseSimplified}};
}

void LanguageDial::Start() {
  DragHandlerBase::Start();
  if (!TextTables::Initialised()) {  // in a scene that was opened on its own
    GameSettings::Init();
    TextTables::Init();
  }
  // The language in force replaces whatever the scene has set in languageId.
  languageId = gameLanguage_ = GameSettings::CurrentLanguage();
  if (!dial) Debug::LogError("{}: no dial is set", Path());
  Apply();
  // Added after Apply, so the first application does not call this dial's own listener.
  TextTables::LanguageChanged->Add(this, &LanguageDial::OnLanguageChanged);
}

void LanguageDial::OnEnable() {
  DragHandlerBase::OnEnable();
  // Hidden in mid-turn, the wheel never got to apply what it points at.
  if (started) ShowGameLanguage();
}

void LanguageDial::Apply() {
  // Without a dial nothing is loaded or stored either.
  if (!dial) return;
  TurnToLanguage();
  TextTables::LoadLanguage(languageId);
  GameSettings::SetLanguage(languageId);
  // The save holds the enum's number, so renumbering LanguageId would change the meaning of stored
  // settings.
  SaveStore::SetInt(NameOf(SettingKey::Language), static_cast<int>(languageId));
  ShowPicture();
}

void LanguageDial::NextLanguage() {
  const auto next = static_cast<LanguageId>(static_cast<int>(languageId) + 1);
  // Counts on the languages being numbered without gaps. Portuguese and anything after it lead
  // back to Simplified Chinese.
  languageId = next >= LanguageId::Portuguese ? LanguageId::ChineseSimplified : next;
  Debug::Log("Next language: {}", NameOf(languageId));
  Apply();
}

LanguageId LanguageDial::LanguageForAngle(int degrees) const {
  Debug::Log("Language wheel at {} degrees", degrees);
  for (const Sector& sector : angleToLanguage) {
    // The match is exact, so the caller has to round to a sector first, and sectorCount has to
    // agree with the table.
    if (sector.degrees != degrees) continue;
    Debug::Log("Language wheel on {}", NameOf(sector.language));
    return sector.language;
  }
  return LanguageId::ChineseSimplified;
}

int LanguageDial::AngleForLanguage(LanguageId language) const {
  for (const Sector& sector : angleToLanguage) {
    if (sector.language == language) return sector.degrees;
  }
  return -1;
}

void LanguageDial::SetDialAngle(float degrees) {
  // This also takes the -1 that AngleForLanguage gives for a language without a sector, and the
  // wheel then stays put.
  if (degrees < 0) return;
  dial->transform->SetLocalEulerAngles({dial->transform->LocalEulerAngles().XY(), degrees});
}

Coroutine LanguageDial::RotateTo(float degrees) {
  Vector3 angles = dial->transform->LocalEulerAngles();
  // Ends on exact equality. The angle is carried in the local variable and not read back, so a
  // transform that reports 360 as 0 cannot disturb the test. From 100 to 108 degrees takes eight
  // frames.
  while (angles.z != degrees) {
    angles.z = Mathf::MoveTowardsAngle(angles.z, degrees, kSettleDegreesPerFrame);
    dial->transform->SetLocalEulerAngles(angles);
    co_yield NextFrame{};
  }
  Apply();
}

void LanguageDial::OnDragMove(Vector2 position, Vector2) {
  // The step is a frame's worth, and a quick mouse reports many moves in one frame.
  if (std::exchange(lastSpinFrame_, Time::FrameCount()) == Time::FrameCount()) return;
  // The distance that the pointer covers does not count, only its direction: at a speed of 200 and
  // a frame of 0.02 seconds, each step is 4 degrees.
  const float step = spinSpeed * Time::DeltaTime();
  Vector3 angles = dial->transform->LocalEulerAngles();
  angles.z += position.x > lastPointer.x ? step : -step;
  dial->transform->SetLocalEulerAngles(angles);
  // The reference point moves on only if the transform returns the angles just as they were set;
  // otherwise the next move is still compared with the older point.
  if (dial->transform->LocalEulerAngles() == angles) lastPointer = position;
}

void LanguageDial::OnDragEnd(Vector2 position) {
  DragHandlerBase::OnDragEnd(position);
  const float angle = dial->transform->LocalEulerAngles().z;
  // A count of zero or less is taken as one sector of the full turn.
  const float sectorSize = kFullTurn / static_cast<float>(std::max(sectorCount, 1));
  // Rounds to the nearest multiple of the sector. With ten sectors of 36 degrees, 100 / 36 + 0.5
  // is 3.28, so the wheel goes to 108, which is German.
  const float nearest = sectorSize * std::floor(angle / sectorSize + 0.5f);
  languageId = LanguageForAngle(Mathf::ToInt(nearest));
  StartCoroutine(RotateTo(nearest));
  if (clickSound) clickSound->PlaySound();
}

void LanguageDial::TurnToLanguage() {
  SetDialAngle(static_cast<float>(AngleForLanguage(languageId)));
}

void LanguageDial::ShowPicture() {
  if (!flagImage) return;
  // The sprite has to bear the very name that NameOf gives the language.
  flagImage->sprite = Resources::Load<Sprite>(kPictureFolder + NameOf(languageId));
  flagImage->SetNativeSize();
}

// Another control, such as the arrows beside the wheel, may switch the language too.
void LanguageDial::OnLanguageChanged() {
  if (gameLanguage_ != GameSettings::CurrentLanguage()) ShowGameLanguage();
}

// Neither loads nor stores, since the settings already hold this language.
void LanguageDial::ShowGameLanguage() {
  if (!dial) return;
  languageId = gameLanguage_ = GameSettings::CurrentLanguage();
  TurnToLanguage();
  ShowPicture();
}

}  // namespace tl
