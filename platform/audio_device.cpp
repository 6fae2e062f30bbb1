#include "platform/audio_device.h"

#include <SDL.h>

#include <cstdio>

#include "platform/sound_mixer.h"

namespace platform {
namespace {

SDL_AudioDeviceID g_device = 0;

void PullFromMixer(void* mixer, Uint8* stream, int length) {
    const int frames = length / static_cast<int>(2 * sizeof(int16_t));
    static_cast<SoundMixer*>(mixer)->Mix(reinterpret_cast<int16_t*>(stream),
                                         static_cast<uint32_t>(frames));
}

// Opens the output on the given driver (null: SDL_AUDIODRIVER or SDL's own choice).
bool OpenOn(const char* driver, SoundMixer& mixer, std::string* error) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!initialised) {
        if (error) *error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = static_cast<int>(mixer.OutputRate());
    wanted.format = AUDIO_S16LSB;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = PullFromMixer;
    wanted.userdata = &mixer;
    SDL_AudioSpec obtained{};
    g_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (g_device == 0) {
        if (error) *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

AudioDevice::OpenResult AudioDevice::Open(SoundMixer& mixer, std::string* error) {
    Close();
    std::string reason;
    if (OpenOn(nullptr, mixer, &reason)) return OpenResult::kOpened;
    // A desktop without a sound server is common: play into SDL's dummy output instead,
    // which pulls samples in real time, so music streams and cursors run as with sound.
    std::fprintf(stderr, "audio: no sound device (%s); the game runs silent\n", reason.c_str());
    if (OpenOn("dummy", mixer, nullptr)) return OpenResult::kSilent;
    if (error) *error = reason;
    return OpenResult::kNoDevice;
}

void AudioDevice::Start() {
    if (g_device != 0) SDL_PauseAudioDevice(g_device, 0);
}

void AudioDevice::Close() {
    if (g_device == 0) return;
    SDL_CloseAudioDevice(g_device);
    g_device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::IsOpen() {
    return g_device != 0;
}

}  // namespace platform
