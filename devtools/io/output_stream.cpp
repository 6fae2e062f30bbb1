#include "devtools/io/output_stream.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// A stream's error flag says that a write failed, not why, and a stream flushed along the
// way has nothing left whose write would say it. The failures that cut an output (a full
// disk, the file-size limit, a closed pipe) last, so one byte written straight to the
// descriptor meets the same one; should it go through, the output was cut all the same.
int ReasonOfLostWrite(std::FILE* stream) {
    const int descriptor = fileno(stream);
    errno = 0;
    if (descriptor >= 0 && write(descriptor, "\n", 1) < 0 && errno != 0) return errno;
    return EIO;
}

// Flushes `stream`: 0 when nothing written to it was lost, otherwise the reason.
int FlushedStreamError(std::FILE* stream) {
    errno = 0;
    if (std::fflush(stream) != 0 && errno != 0) return errno;
    return std::ferror(stream) ? ReasonOfLostWrite(stream) : 0;
}

}  // namespace

bool CloseOutputFile(std::FILE* file, const std::string& path, std::string* error) {
    int reason = FlushedStreamError(file);
    errno = 0;
    if (std::fclose(file) != 0 && reason == 0) reason = errno != 0 ? errno : EIO;
    if (reason == 0) return true;
    *error = "cannot write " + path + ": " + std::strerror(reason);
    return false;
}

int FinishStandardOutput(const char* tool, int exit_code) {
    const int reason = FlushedStreamError(stdout);
    if (reason == 0) return exit_code;
    std::fprintf(stderr, "%s: cannot write the standard output: %s\n", tool, std::strerror(reason));
    return exit_code != 0 ? exit_code : 1;
}
