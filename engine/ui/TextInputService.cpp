/*
 * Counts nested requests so SDL text input starts with the first and stops with the last; without
 * video initialised only the count changes.
 */
#include "engine/ui/TextInputService.hpp"

#include <SDL2/SDL.h>

namespace engine {
namespace {

int g_requests = 0;

}  // namespace

void TextInputService::Start() {
    if (g_requests++ == 0 && SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_StartTextInput();
}

void TextInputService::Stop() {
    if (g_requests == 0)
        return;
    if (--g_requests == 0 && SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_StopTextInput();
}

bool TextInputService::active() {
    return g_requests > 0;
}

}  // namespace engine
