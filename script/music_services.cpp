/*
 * Keeps one global, non-owning pointer to the music services, null until set.
 */
#include "script/music_services.h"

namespace {

IMusicServices* g_music_services = nullptr;

}  // namespace

void SetMusicServices(IMusicServices* services) {
    g_music_services = services;
}

IMusicServices* GetMusicServices() {
    return g_music_services;
}
