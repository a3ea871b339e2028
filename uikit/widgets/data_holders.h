#pragma once

#include <string>

#include "framework/tween/tween_group_driver.h"

// Types that carry data, or only their name, and have no behaviour.

namespace tl {

/// What an editor would show beside a field.
struct InspectorLabelAttribute {
  std::string labelText;
  int labelOrder = 0;
  bool labelFlag = false;

  InspectorLabelAttribute() = default;
  InspectorLabelAttribute(std::string text, int order, bool flag)
      : labelText(std::move(text)), labelOrder(order), labelFlag(flag) {}
};

/// The five texts of a dialog, and a switch.
class TextSetHolder : public MonoBehaviour {
 public:
  std::string title = "Title";
  std::string message = "Message";
  std::string accept = "Yes";
  std::string decline = "No";
  std::string postpone = "Later";

  bool Flag() const { return flag_; }
  void SetFlag(bool flag) { flag_ = flag; }

  static void Describe(Type<TextSetHolder>& type);

 private:
  bool flag_ = false;
};

/// A driver that a scene can tell from others by a number.
class NumberedTweenDriver : public TweenGroupDriver {
 public:
  int Number() const { return number_; }

  static void Describe(Type<NumberedTweenDriver>& type);

 private:
  int number_ = 0;
};

/// Tags by which an object can be found.
class AnchorTag : public MonoBehaviour {};
class SlotTag : public MonoBehaviour {};
class PlaceholderTag : public MonoBehaviour {};
class WidgetTag : public RuvoBehaviour {};

/// Arguments for a panel that say everything by their type.
struct OpenSignal {};
struct RefreshSignal {};
struct CloseSignal {};

}  // namespace tl
