#pragma once

#include <string>

// Checks of a path a tool was given, made before it does any work, so that a path it cannot
// use is refused in one line (argument_refusal.h) instead of failing after the work or
// aborting on a filesystem error. Each returns 0 when the path can be used, or the exit code
// of the refusal it printed: 2 for a path that names nothing usable (empty, or missing where
// it must exist), 1 for one that exists but cannot be used (a folder where a file goes, a
// file that cannot be read or written). A path the file system cannot look up is refused too,
// not taken for missing: a name too long for it (2) or a folder on the way that cannot be
// searched (1). `argument` names the path's place ("--record", "OUT.png").

// A file to read: it must exist, be no folder and be readable.
int CheckInputFile(const char* tool, const std::string& argument, const std::string& path);

// A folder to read from: it must exist, be a folder and be readable.
int CheckInputFolder(const char* tool, const std::string& argument, const std::string& path);

// A file to write: no folder; its folder must exist and be writable, and the file, when it is
// there, writable too. Nothing is created.
int CheckOutputFile(const char* tool, const std::string& argument, const std::string& path);

// A file to write whose folder the tool makes when missing (as a replay's writer does): no
// folder; the file, when it is there, writable; when its folder is not there, the nearest
// folder above it that is there writable. Nothing is created.
int CheckOutputFileMakingFolder(const char* tool, const std::string& argument,
                                const std::string& path);

// A folder to write into, made by the tool when missing: no file; when it is there it must be
// writable, and when it is not, the nearest folder above it that is there must be. Nothing is
// created.
int CheckOutputFolder(const char* tool, const std::string& argument, const std::string& path);

// Two paths of one run that must not name one file: an output written over an input would
// destroy what the run reads, and of two outputs only the last written would remain. 0, or 2
// after one line naming `argument` and what it shares its file with.
int CheckDistinctPaths(const char* tool, const std::string& argument, const std::string& path,
                       const std::string& otherArgument, const std::string& otherPath);

// An output of a run that reads the game's archives from `folder`: it must not be one of them,
// which the run would destroy. 0, or 2 after one line as CheckDistinctPaths gives.
int CheckOutputSparesArchives(const char* tool, const std::string& argument,
                              const std::string& path, const std::string& folder);
