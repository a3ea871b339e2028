#pragma once

#include "engine/assets/asset_ref.h"
#include "framework/windows/ruvo_window.h"

namespace tl {

class Button;
class ScrollRect;
class Text;
struct Sprite;

/// The age rating's badge on the main page, shown only where the regulation asks for it.
class AgeRatingIcon : public MonoBehaviour {
 public:
  Ref<Button> button;  // on an object with an image
  std::vector<AssetRef<Sprite>> sprites;

  void OnClick();

  static void Describe(Type<AgeRatingIcon>& type);

 protected:
  void Awake() override;
  void Start() override;
};

/// Explains the age rating.
class AgeRatingWindow : public RuvoWindow {
 public:
  Ref<Button> closeButton;
  Ref<ScrollRect> scrollView;
  Ref<Text> text;

  static void Open();

  static void Describe(Type<AgeRatingWindow>& type);

 protected:
  void Awake() override;
  void OnOpening(const PanelArgs& args) override;
};

}  // namespace tl
