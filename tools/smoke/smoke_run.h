#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct EffectPools;

// One headless engine run on the built archives; see main.cpp for what it does.
class SmokeRun {
  public:
    struct Options {
        std::string archive_dir;
        int frames = 600;
        std::string png_path;  // empty: no picture
    };

    explicit SmokeRun(Options options);
    ~SmokeRun();

    // Every step; false at the first that fails (the reason is in Summary).
    bool Run();
    std::string Summary() const { return summary_; }

  private:
    bool Fail(const std::string& why);
    bool StartDevices();
    bool MountArchives();
    bool LoadSounds();
    bool LoadEffects();
    bool StartMusic();
    bool RunFrames();
    void DrawFrame(bool picture);
    void StopDevices();

    Options options_;
    std::string summary_;
    std::unique_ptr<EffectPools> pools_;
    std::vector<uint32_t> sounds_;
    int sounds_played_ = 0;
    uint32_t music_ = 0;
    bool window_open_ = false;
    bool music_started_ = false;
};
