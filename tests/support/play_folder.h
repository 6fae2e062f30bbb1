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

#include "support/temp_dir.h"
#include "tools/tool_command.h"

namespace play_folder {

namespace fs = std::filesystem;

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

    // Runs the script; standard output's lines, and the exit code.
    int Run(const std::string& script, std::vector<std::string>* lines,
            const std::string& options = "--hashes", int frames = 20000) const {
        dir_.Write("script.play", script);
        ScopedCurrentDir here(dir_.Path());
        const std::string command = ToolCommand("velmora-play") + " script.play --frames " +
                                    std::to_string(frames) + " " + options +
                                    " >stdout.txt 2>stderr.txt";
        const int status = std::system(command.c_str());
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
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
