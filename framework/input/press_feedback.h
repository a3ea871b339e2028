#pragma once

#include "engine/input/handlers.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

class Selectable;
class SoundPlayer;
class TweenBase;

/// Lets a control be heard and felt as it is pressed, whatever its click is wired to.
class PressFeedback : public RuvoBehaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  Ref<Selectable> control;
  Ref<SoundPlayer> sound;
  Ref<TweenBase> squeeze;  // optional; played forward by the press and back by the release

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

  static void Describe(Type<PressFeedback>& type);

 protected:
  void OnDisable() override;

 private:
  void Release();

  bool squeezed_ = false;
};

}  // namespace tl
