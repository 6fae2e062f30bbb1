#pragma once

#include <string>

// The music calls that scripts make; the front end owns the music and implements them.
class IMusicServices {
  public:
    virtual ~IMusicServices() = default;
    // Opens the music as the new current music without starting it.
    virtual void LoadMusic(const std::string& path) = 0;
    // Starts the music prepared by LoadMusic (null) or changes to the named music.
    virtual void StartMusicAsync(const char* path) = 0;
};

// Null (the default) until the front end installs its services; scripts then play no music.
void SetMusicServices(IMusicServices* services);
IMusicServices* GetMusicServices();
