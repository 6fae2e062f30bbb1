/*
 * Finds the running executable's folder through Linux's /proc/self/exe link and can make it the
 * current directory.
 */
#include "platform/program_folder.h"

#include <unistd.h>

#include <climits>

namespace platform {

std::string GetProgramFolder() {
    char path[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) return "";
    // readlink writes no terminating zero, so the length must be passed.
    std::string full(path, static_cast<size_t>(length));
    size_t slash = full.rfind('/');
    if (slash == std::string::npos) return "";
    // For "/game" the root itself is kept.
    return slash == 0 ? std::string("/") : full.substr(0, slash);
}

bool ChangeToProgramFolder() {
    std::string folder = GetProgramFolder();
    return !folder.empty() && chdir(folder.c_str()) == 0;
}

}  // namespace platform
