#pragma once

#include <filesystem>
#include <string>
#include <vector>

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

// "<stem>_<number, at least six digits>.png", a picture a command numbers in OUT_DIR.
std::string NumberedPictureName(const std::string& stem, long long number);

// Claims OUT_DIR/NumberedPictureName(stem, n) for every n the run may write, before the work,
// as the output gate's dry run (path_argument.h): each must be a file the run may write in a
// folder it makes, with a name that fits the file system, none an input of the run, no two
// the same file. 0, or the exit code of the one line printed.
int ClaimNumberedPictures(const std::string& folder, const std::string& stem,
                          const std::vector<long long>& numbers);
