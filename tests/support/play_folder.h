#pragma once

// velmora-play run by a test in a folder of its own, and what its scripts and output are
// made of: key taps and the scenes it went through.
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/address_sanitized.h"
#include "support/temp_dir.h"
#include "tools/tool_command.h"

namespace play_folder {

namespace fs = std::filesystem;

// The seed of the tests' runs unless a test picks its own.
constexpr uint32_t kPlaySeed = 1;

// velmora-play and the archives in a folder of their own (the play tool runs in its own
// folder), so the replays, settings and progress of the run are the test's alone.
class PlayFolder {
  public:
    PlayFolder() {
        const fs::path build = fs::current_path();
        std::error_code error;
        fs::create_hard_link(build / "velmora-play", dir_.File("velmora-play"), error);
        if (error) fs::copy_file(build / "velmora-play", dir_.File("velmora-play"));
        for (const char* archive : {"zk482a.dat", "zk482b.dat", "zk482c.dat"}) {
            fs::create_symlink(build / archive, dir_.File(archive));
        }
    }
    const TempDir& dir() const { return dir_; }

    // Runs the script at `seed` (the tests never take the clock's: their verdicts must not
    // rest on chance); standard output's lines, and the exit code.
    int Run(const std::string& script, std::vector<std::string>* lines,
            const std::string& options = "--hashes", int frames = 20000,
            uint32_t seed = kPlaySeed) const {
        return Finish(Start(script, options, frames, seed), lines);
    }
    // Run in two halves, so that the runs of several folders can go on side by side: Start
    // returns as the process starts, Finish waits for its end.
    FILE* Start(const std::string& script, const std::string& options, int frames,
                uint32_t seed = kPlaySeed) const {
        dir_.Write("script.play", script);
        ScopedCurrentDir here(dir_.Path());
        const std::string command = ToolCommand("velmora-play") + " script.play --frames " +
                                    std::to_string(frames) + " --seed " + std::to_string(seed) +
                                    " " + options + " >stdout.txt 2>stderr.txt";
        // The shell starts in the folder, where the game keeps its files.
        return popen(command.c_str(), "r");
    }
    int Finish(FILE* run, std::vector<std::string>* lines) const {
        const int status = run ? pclose(run) : -1;
        const std::vector<uint8_t> out = ReadFileBytes(dir_.File("stdout.txt"));
        std::string line;
        for (uint8_t byte : out) {
            if (byte != '\n') {
                line += static_cast<char>(byte);
                continue;
            }
            lines->push_back(line);
            line.clear();
        }
        return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Errors() const {
        const std::vector<uint8_t> err = ReadFileBytes(dir_.File("stderr.txt"));
        return std::string(err.begin(), err.end());
    }
    std::vector<std::string> Replays() const {
        std::vector<std::string> files;
        const fs::path folder = fs::path(dir_.Path()) / "replay";
        if (!fs::exists(folder)) return files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == ".rep") files.push_back(entry.path().string());
        }
        return files;
    }

  private:
    TempDir dir_;
};

// "FRAME down KEY" and "FRAME+3 up KEY" for each (frame, key).
inline std::string Taps(std::initializer_list<std::pair<int, int>> taps) {
    std::string script;
    for (const auto& [frame, key] : taps) {
        script += std::to_string(frame) + " down " + std::to_string(key) + "\n" +
                  std::to_string(frame + 3) + " up " + std::to_string(key) + "\n";
    }
    return script;
}

// The battle section of a script whose player 1 loses a match to the computer and confirms
// the win quote and the results away, and the options velmora-play runs it with. Played
// whole, player 1 only confirms, from the battle's frame 2500 on. In the sanitizer tree,
// whose golden runs already play whole matches frame by frame, player 1 is frail (the
// computer's first hit wins each round) and confirms from the win quote on: the same scenes
// to the match's end in about 1,100 battle frames instead of some 6,000.
struct LostMatch {
    std::string script;  // from "at scene 5" to the match's end
    std::string options;
};

inline LostMatch LoseAMatchToTheComputer() {
    constexpr int kConfirm = 44;
    LostMatch match;
    match.script = "at scene 5\n";
    int first = 2500;
    int last = 12000;
    if (kAddressSanitized) {
        match.script += "at win quote\n";
        match.options = "--frail-player";
        first = 30;
        last = 3000;
    }
    for (int confirm = first; confirm < last; confirm += 60) {
        match.script += Taps({{confirm, kConfirm}});
    }
    return match;
}

// The scene ids of the "frame N scene ID" lines, in order.
inline std::vector<int> Scenes(const std::vector<std::string>& lines) {
    std::vector<int> scenes;
    for (const std::string& line : lines) {
        long long frame = 0;
        int scene = 0;
        if (std::sscanf(line.c_str(), "frame %lld scene %d", &frame, &scene) == 2) {
            scenes.push_back(scene);
        }
    }
    return scenes;
}

}  // namespace play_folder
