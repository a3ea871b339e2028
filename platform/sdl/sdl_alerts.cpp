/*
 * Shows an alert as an SDL message box whose button ids are the buttons' positions, so that SDL's
 * answer can be returned as it is.
 */
#include "platform/sdl/sdl_alerts.h"

#include <SDL_error.h>
#include <SDL_keyboard.h>
#include <SDL_messagebox.h>

#include "engine/core/debug.h"

namespace tl {

std::optional<int> SdlAlerts::Present(const UIAlertView& alert) {
  std::vector<SDL_MessageBoxButtonData> buttons;
  for (const std::string& title : alert.buttons) {
    // The id is the size before the push: 0, then 1, then 2. The title is only borrowed, from an
    // alert that outlives the box.
    buttons.push_back({0, static_cast<int>(buttons.size()), title.c_str()});
  }
  if (buttons.empty()) buttons.push_back({0, UIAlertView::kNoButton, "OK"});

  const SDL_MessageBoxData box{
      .flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
      .window = SDL_GetKeyboardFocus(),
      .title = alert.title.c_str(),
      .message = alert.message.c_str(),
      .numbuttons = static_cast<int>(buttons.size()),
      .buttons = buttons.data(),
      .colorScheme = nullptr};
  int choice = UIAlertView::kNoButton;
  if (SDL_ShowMessageBox(&box, &choice) != 0) {
    Debug::LogWarning("Cannot show the alert '{}': {}", alert.title, SDL_GetError());
    return UIAlertView::kNoButton;
  }
  return choice;
}

}  // namespace tl
