#pragma once

#include <string>

namespace platform {

class SoundMixer;

// The default audio output, pulling interleaved stereo 16-bit samples from a mixer at the
// mixer's output rate (SDL converts to whatever the hardware takes). The driver follows
// SDL_AUDIODRIVER, so headless runs use "dummy" or "disk". With no sound device the
// output runs silent: it still pulls samples in real time, and says so on stderr.
class AudioDevice {
  public:
    enum class OpenResult { kOpened, kSilent, kNoDevice };

    // Opens the output paused. On failure the reason goes to error.
    static OpenResult Open(SoundMixer& mixer, std::string* error);
    // Starts pulling samples.
    static void Start();
    // Stops the output and closes it; harmless when nothing is open.
    static void Close();
    static bool IsOpen();
};

}  // namespace platform
