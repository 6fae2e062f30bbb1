#pragma once

#include <string>

namespace platform {

// The folder that holds the running executable, without a trailing "/"; empty when the
// system cannot tell.
std::string GetProgramFolder();

// Makes the program's folder the current directory; false when that failed.
bool ChangeToProgramFolder();

}  // namespace platform
