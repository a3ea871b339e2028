#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

class Graphic;
class Text;

enum class NoticeStyle { Normal = 0, Error = 1 };

/// One line that fades in above everything, stays for a moment, and fades away.
class FloatingNotice : public MonoBehaviour {
 public:
  Ref<Text> text;
  Ref<Graphic> background;
  Color normalColor = Color::kWhite;
  Color errorColor = Color::kRed;
  bool showing = false;

  static void Show(const std::string& message, NoticeStyle style = NoticeStyle::Normal);

  void Setup(const std::string& message, NoticeStyle style);
  void Hide();

  static void Describe(Type<FloatingNotice>& type);

 private:
  void OnFadeFinished();
};

}  // namespace tl
