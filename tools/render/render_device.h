#pragma once

#include <string>

#include "devtools/render/render_device.h"

// Writes "velmora-render: MESSAGE" to standard error; returns the tool's failure code.
int Fail(const std::string& message);

// Keeps every output of the run off the archives MountBuiltArchives mounts (and the
// predecessor's the folder's settings name): called before the outputs are claimed. 0, or
// the exit code of the line printed.
int ProtectBuiltArchives();

// Mounts the archives the build makes beside the tool, so data loads as in the game.
// False with the reason when one does not mount.
bool MountBuiltArchives(std::string* error);
