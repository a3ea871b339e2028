#pragma once

#include "engine/scene/mono_behaviour.h"

namespace tl {

class Text;

/// Shows a guest or a minor, on the main page, how long they have played.
class PlayTimeLabel : public MonoBehaviour {
 public:
  Ref<Text> label;
  Ref<Component> panel;  // its object is what is shown and faded
  bool visible = true;

  static Ref<PlayTimeLabel> Create(const Ref<Transform>& parent);

  void UpdateText();
  void UpdateVisibility(bool animate);
  void SetVisible(bool show, bool animate);
  void Refresh(int playedMinutes, int limitMinutes);

  static void Describe(Type<PlayTimeLabel>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTimeTicked();
  void OnIdentityChanged() { UpdateText(); }
};

}  // namespace tl
