/*
 * Copies SDL's clipboard string out, then frees it; without the video subsystem SDL is not asked.
 */
#include "platform/clipboard.h"

#include <SDL.h>

namespace platform {

bool GetClipboardText(std::string* utf8) {
    utf8->clear();
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return false;
    char* text = SDL_GetClipboardText();
    if (!text) return false;
    *utf8 = text;
    SDL_free(text);
    return !utf8->empty();
}

}  // namespace platform
