#pragma once

#include <filesystem>
#include <string>

// Where a command writes, its path checked before the work (path_argument.h).

// The output named from the folder the tool was started in, for commands that work from
// another folder later.
std::filesystem::path AbsoluteOutputPath(const std::string& path);

// Makes OUT_DIR once the work is ready to write into it, so that a run that stops before
// leaves no folder behind. False with the reason when it cannot be made.
bool MakeOutputFolder(const std::filesystem::path& folder, std::string* error);

// The name of FILE without its folder and extension, which starts the names of the pictures
// a command makes from it; `fallback` when that is empty.
std::string PictureStem(const std::string& file, const std::string& fallback);
