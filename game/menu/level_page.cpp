#include "game/menu/level_page.h"

#include "engine/core/describe.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/progress_data.h"
#include "game/board/year_label.h"

namespace tl {

REGISTER_TYPE(LevelPage, RuvoBehaviour);

void LevelCover::Describe(Type<LevelCover>& type) {
  type.Field("keepsake", &LevelCover::keepsake).Field("paper", &LevelCover::paper);
}

void LevelPage::Describe(Type<LevelPage>& type) {
  type.Field("paper", &LevelPage::paper)
      .Field("keepsake", &LevelPage::keepsake)
      .Field("year", &LevelPage::year)
      .Field("number", &LevelPage::number)
      .Field("lock", &LevelPage::lock)
      .Field("solvedMark", &LevelPage::solvedMark)
      .Field("lockedPaper", &LevelPage::lockedPaper);
}

void LevelPage::Show(int levelIndex, const LevelCover& cover) {
  const ProgressData& progress = ProgressData::Instance();
  const bool unlocked = progress.IsUnlocked(levelIndex);
  paper->color = unlocked ? cover.paper : lockedPaper;
  keepsake->sprite = cover.keepsake;
  keepsake->gameObject->SetActive(unlocked);
  lock->SetActive(!unlocked);
  solvedMark->SetActive(progress.IsSolved(levelIndex));
  year->text = std::to_string(YearLabel::YearOf(levelIndex));
  number->text = std::to_string(levelIndex + 1);
}

}  // namespace tl
