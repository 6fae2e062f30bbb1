/*
 * Turns the environment setting into a ScopedFileWriteFault kept in a function-local static, so
 * the fault outlasts this call; a malformed setting or an unknown step is reported on standard
 * error and installs nothing.
 */
#include "devtools/io/write_fault_from_environment.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/io/file_writer.h"

void InstallWriteFaultFromEnvironment() {
    const char* setting = std::getenv("VELMORA_WRITE_FAULT");
    if (!setting || !*setting) return;
    struct Step {
        const char* name;
        FileWriteStep step;
    };
    static const Step kSteps[] = {{"create", FileWriteStep::kCreate},
                                  {"write", FileWriteStep::kWrite},
                                  {"sync", FileWriteStep::kSync},
                                  {"close", FileWriteStep::kClose},
                                  {"rename", FileWriteStep::kRename}};
    char name[16] = {};
    int error = 0;
    unsigned long long after_bytes = 0;
    // Two conversions are enough because the byte count is optional: "write:28" gives step
    // "write", error 28 and after_bytes still 0. The width 15 leaves room in `name` for the
    // terminator.
    if (std::sscanf(setting, "%15[a-z]:%d:%llu", name, &error, &after_bytes) < 2 || error <= 0) {
        std::fprintf(stderr, "VELMORA_WRITE_FAULT ignored: expected STEP:ERRNO[:BYTES]\n");
        return;
    }
    for (const Step& step : kSteps) {
        if (std::strcmp(step.name, name) == 0) {
            // Lives until the process ends.
            static std::unique_ptr<ScopedFileWriteFault> fault;
            fault = std::make_unique<ScopedFileWriteFault>(step.step, error, after_bytes);
            return;
        }
    }
    std::fprintf(stderr, "VELMORA_WRITE_FAULT ignored: unknown step %s\n", name);
}
