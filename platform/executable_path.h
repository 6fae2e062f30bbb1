#pragma once

#include <string>

namespace platform {

// The full path of the running executable; empty when it cannot be found.
std::string GetExecutablePath();

}  // namespace platform
