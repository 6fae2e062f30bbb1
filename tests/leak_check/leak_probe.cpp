// Leaks one block on purpose from code of ours that SDL calls (an event watch), so the
// allocation's stack runs through SDL. Run in the sanitizer tree with the project's leak
// suppressions, the leak must still be reported: the suppressions may name only the
// allocations of system libraries themselves, never a whole library our code passes through.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A size no other allocation of the program has, so the report is easy to find.
constexpr std::size_t kProbeBytes = 4242;

void* volatile gLost = nullptr;

int SDLCALL LeakFromEventWatch(void*, SDL_Event* event) {
    if (event->type == SDL_USEREVENT) {
        gLost = std::malloc(kProbeBytes);
        std::memset(gLost, 1, kProbeBytes);
    }
    return 0;
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "leak probe: %s\n", SDL_GetError());
        return 2;
    }
    SDL_AddEventWatch(LeakFromEventWatch, nullptr);
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
    SDL_DelEventWatch(LeakFromEventWatch, nullptr);
    gLost = nullptr;  // the only pointer to the block is gone
    SDL_Quit();
    std::printf("leak probe: one block of %zu bytes lost\n", kProbeBytes);
    return 0;
}
