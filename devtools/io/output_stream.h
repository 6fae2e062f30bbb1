#pragma once

#include <cstdio>
#include <string>

// Outputs written through stdio rather than the file writer: with SIGXFSZ ignored, a full
// disk or the file-size limit makes their writes fail in silence, so a tool checks them as
// it ends instead of reporting success on a cut output.

// Opens a tool's output that is written as the run goes (a log, a list of hashes) after the
// output gate's check, the one the file writer makes: never blocks on a pipe, never writes
// over what the run reads. nullptr with `*error` reading "cannot write PATH: REASON" when it
// cannot be used.
std::FILE* OpenOutputStream(const std::string& path, std::string* error);

// Flushes and closes `file`; true when everything written to it reached the system,
// otherwise false with `*error` reading "cannot write PATH: REASON".
bool CloseOutputFile(std::FILE* file, const std::string& path, std::string* error);

// Called where a tool ends, with the exit code it would return: flushes standard output
// and, when anything written there was lost, prints "TOOL: cannot write the standard
// output: REASON" on standard error and returns 1 (a code that already says failure is
// kept); otherwise returns `exit_code`.
int FinishStandardOutput(const char* tool, int exit_code);
