/*
 * Finds the running program by reading the link /proc/self/exe, giving an empty string on failure.
 */
#include "platform/executable_path.h"

#include <unistd.h>

#include <vector>

namespace platform {

std::string GetExecutablePath() {
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    // A completely filled buffer may hold a cut path, so it counts as failure.
    if (length <= 0 || static_cast<size_t>(length) >= buffer.size()) return {};
    return std::string(buffer.data(), static_cast<size_t>(length));
}

}  // namespace platform
