#include "devtools/io/output_stream.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/io/diagnostics_name.h"
#include "engine/io/output_gate.h"
#include "platform/file_system.h"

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

std::FILE* OpenOutputStream(const std::string& path, std::string* error) {
    const OutputVerdict verdict = GetOutputGate().CheckTarget(path);
    if (!verdict.Accepted()) {
        *error = "cannot write " + OneLine(path) + ": " + verdict.why;
        if (!verdict.sameAsLabel.empty())
            *error += " " + verdict.sameAsLabel + " " + OneLine(verdict.sameAsPath);
        return nullptr;
    }
    // The name may have changed since the check: what was opened is checked again before
    // anything in it is cut.
    const platform::FileHandle file = platform::OpenFileForWriting(path);
    int reason = file == platform::kNoFile ? errno : 0;
    if (reason == 0 && platform::GetFileStatus(file).kind != platform::FileKind::kRegular)
        reason = EINVAL;
    if (reason == 0 && !platform::TruncateFile(file)) reason = errno;
    std::FILE* stream = reason == 0 ? fdopen(file, "w") : nullptr;
    if (reason == 0 && !stream) reason = errno;
    if (stream) return stream;
    if (file != platform::kNoFile) platform::CloseFile(file);
    *error = "cannot write " + OneLine(path) + ": " +
             (reason == EINVAL ? "is not a regular file" : std::strerror(reason));
    return nullptr;
}

bool CloseOutputFile(std::FILE* file, const std::string& path, std::string* error) {
    int reason = FlushedStreamError(file);
    errno = 0;
    if (std::fclose(file) != 0 && reason == 0) reason = errno != 0 ? errno : EIO;
    if (reason == 0) return true;
    *error = "cannot write " + OneLine(path) + ": " + std::strerror(reason);
    return false;
}

int FinishStandardOutput(const char* tool, int exit_code) {
    const int reason = FlushedStreamError(stdout);
    if (reason == 0) return exit_code;
    std::fprintf(stderr, "%s: cannot write the standard output: %s\n", tool, std::strerror(reason));
    return exit_code != 0 ? exit_code : 1;
}
