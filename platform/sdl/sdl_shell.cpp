/*
 * Hands links and clipboard text to SDL, logging an error when opening or copying fails.
 */
#include "platform/sdl/sdl_shell.h"

#include <SDL.h>

#include <memory>

#include "engine/core/debug.h"

namespace tl {

void SdlShell::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Debug::LogError("cannot open a link: {}", SDL_GetError());
}

std::string SdlShell::Clipboard() {
  // SDL allocates this text, so SDL_free has to release it, after the copy is made.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SdlShell::SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Debug::LogError("cannot copy: {}", SDL_GetError());
}

}  // namespace tl
