/*
 * Keeps one handle per system effect, indexed by its id, and passes loading, playing and volumes
 * on to the sound and music managers. LoadSystemSounds fills the handles the other functions read;
 * before it runs, and after ReleaseSystemSounds, they are 0.
 */
#include "frontend/system/system_sound.h"

#include <cstdio>

#include "engine/sound/bgm_manager.h"
#include "engine/sound/se_manager.h"

namespace {

// Percent 100 gives a master volume of 0.75, percent 50 gives 0.375.
constexpr float kMasterScale = 0.01f * 0.75f;

SoundHandle systemSounds[kSystemSoundCount] = {};

}  // namespace

void LoadSystemSounds() {
    char path[32];
    for (int id = 0; id < kSystemSoundCount; ++id) {
        std::snprintf(path, sizeof(path), "data/se/%03d.wav", id);
        GetSEManager().LoadSound(&systemSounds[id], path);
    }
}

void ReleaseSystemSounds() {
    for (SoundHandle& handle : systemSounds) {
        if (handle != 0) GetSEManager().FreeSound(handle);
        // Zeroed so that a second release skips the entry.
        handle = 0;
    }
}

void PlaySoundEffect(int id) {
    if (id < 0 || id >= kSystemSoundCount) return;
    GetSEManager().PlaySound(systemSounds[id]);
}

void SetSoundEffectVolume(int percent) {
    CSEManager& sounds = GetSEManager();
    sounds.SetMasterVolume(static_cast<float>(percent) * kMasterScale);
    for (SoundHandle handle : systemSounds) sounds.SetVolume(handle, 1.0f);
}

void SetMusicVolume(int percent) {
    GetBgmManager().SetMasterVolume(static_cast<float>(percent) * kMasterScale);
}
