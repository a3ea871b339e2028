#pragma once

#include "framework/input/drag_handler_base.h"
#include "framework/text/language_id.h"

namespace tl {

class Image;
class SoundPlayer;

/// A wheel of the ten languages. A drag spins it; let go, it settles on the nearest sector and
/// switches the game to that sector's language.
class LanguageDial : public DragHandlerBase {
 public:
  LanguageId languageId = LanguageId::None;
  Ref<GameObject> dial;
  float spinSpeed = 200;  // degrees a second, while the pointer moves
  int sectorCount = 10;
  Ref<Image> flagImage;  // shows "art/languages/<language>"
  Ref<SoundPlayer> clickSound;

  /// Shows `languageId`, switches the game to it and stores it.
  void Apply();
  /// Goes round all but the last language, which only the wheel reaches.
  void NextLanguage();

  /// Simplified Chinese for an angle that is no sector's.
  LanguageId LanguageForAngle(int degrees) const;
  /// -1 for a language without a sector.
  int AngleForLanguage(LanguageId language) const;
  /// A negative angle is ignored.
  void SetDialAngle(float degrees);
  void ClearTable() { angleToLanguage.clear(); }

  /// Turns a degree a frame, and then applies.
  Coroutine RotateTo(float degrees);

  static void Describe(Type<LanguageDial>& type);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDragStart(Vector2 position) override { lastPointer = position; }
  void OnDragMove(Vector2 position, Vector2 delta) override;
  void OnDragEnd(Vector2 position) override;

 private:
  struct Sector {
    int degrees;
    LanguageId language;
  };

  void TurnToLanguage();
  void ShowPicture();
  void ShowGameLanguage();
  void OnLanguageChanged();

  std::vector<Sector> angleToLanguage;
  LanguageId gameLanguage_ = LanguageId::None;  // as last heard
  Vector2 lastPointer;
  int lastSpinFrame_ = -1;
};

}  // namespace tl
