#pragma once

#include <filesystem>
#include <string>

// Where a command writes, its path checked before the work (path_argument.h).

// The folder of a command's input, which the game's loaders read data from by names relative
// to the current folder: a command works from there while it reads and draws, and comes back
// to the folder it was started in before it writes, so that its output is the path as given,
// and a failed write names it so.
class InputFolder {
  public:
    // Enters the folder of `file`; false with the reason when it cannot.
    bool Enter(const std::string& file, std::string* error);
    // Comes back to the folder the tool was started in; false with the reason when it cannot.
    bool Leave(std::string* error);

  private:
    std::filesystem::path start_;
};

// Makes OUT_DIR once the work is ready to write into it, so that a run that stops before
// leaves no folder behind. False with the reason when it cannot be made.
bool MakeOutputFolder(const std::filesystem::path& folder, std::string* error);

// The name of FILE without its folder and extension, which starts the names of the pictures
// a command makes from it; `fallback` when that is empty.
std::string PictureStem(const std::string& file, const std::string& fallback);
