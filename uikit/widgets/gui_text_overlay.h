#pragma once

#include <string>
#include <vector>

#include "engine/core/static.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

/// A box of the latest messages, drawn over everything. It hides its object as it wakes, and shows
/// once something activates that again.
class GuiTextOverlay : public MonoBehaviour {
 public:
  int fontSize = 24;
  /// Pixels from the screen's upper-left corner. They are settled as the overlay wakes.
  int left = 70, top = 70, boxWidth = 0;
  /// Of the screen. Each that is not 0 takes the place of the pixels.
  float marginPercent = 0, topPercent = 0, leftPercent = 0, widthPercent = 0;

  /// Writes the message, as one line, to the standard output too. An empty one is ignored.
  static void Log(std::string_view message);
  static void Clear() { messages->clear(); }
  /// Oldest first.
  static const std::vector<std::string>& Messages() { return *messages; }

  static void Describe(Type<GuiTextOverlay>& type);

 protected:
  void Awake() override;
  void OnGUI() override;

 private:
  static inline Static<std::vector<std::string>> messages;
};

}  // namespace tl
