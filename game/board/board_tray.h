#pragma once

#include "engine/scene/mono_behaviour.h"

namespace tl {

class CutPaper;
class LevelController;

/// Needed: only it shows the fixed obstacles, and it offers no way onward to a locked board.
/// What surrounds the cards and never moves: the box's rim, the fixed obstacles, the thread beyond
/// the exit, and the ways back and onward, each shown only when it leads somewhere.
class BoardTray : public MonoBehaviour {
 public:
  Ref<LevelController> board;
  Ref<GameObject> rim, obstacles;  // their papers are cut to the level
  Ref<GameObject> threadOnward;
  Ref<GameObject> previousButton, nextButton;

  static void Describe(Type<BoardTray>& type);

 protected:
  void Awake() override;

 private:
  void OnLevelBuilt();
  void OnThreadLaid();
  void OfferButtons();
};

}  // namespace tl
