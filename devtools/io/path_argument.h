#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/io/program_files.h"

// Checks of a path a tool was given, made before it does any work, so that a path it cannot
// use is refused in one line (argument_refusal.h) instead of failing after the work, aborting
// or blocking. Each returns 0 when the path can be used, or the exit code of the refusal it
// printed: 2 for a path that names nothing usable (empty, missing where it must exist, a name
// too long, the same file as another path of the run), 1 for one that exists but cannot be
// used (a folder where a file goes, a pipe or a device, a file that cannot be read or
// written, a folder on the way that cannot be searched). `argument` names the path's place
// ("--record", "OUT.png").
//
// The checks of outputs are the output gate's dry run (engine/io/output_gate.h): the gate that
// every file the tool then writes passes makes the same check. So the inputs of a run are
// checked (and so protected) before its outputs are claimed.

// A file to read: it must exist, be no folder and be readable. No output of the run may then
// be the same file, whatever name or link reaches it.
int CheckInputFile(const char* tool, const std::string& argument, const std::string& path);
// The same for a file whose rewriting is the command's job (velmora-files roundtrip F F):
// checked, not protected.
int CheckRewrittenFile(const char* tool, const std::string& argument, const std::string& path);

// Files the run reads when they are there (the pictures a data file names; one missing is the
// run's to report): no output of the run may be one of them, nor be written where one is
// looked for. `label` names them in a refusal ("the picture").
void ProtectInputFiles(const std::string& label, const std::vector<std::string>& paths);

// A folder to read from: it must exist, be a folder and be readable.
int CheckInputFolder(const char* tool, const std::string& argument, const std::string& path);

// The program's own files (engine/io/program_files.h) in the tool's folder, and in
// `dataFolder` when the run mounts the archives of another: no output of the run may be one of
// them, by any name or link, but one of the kinds in `written`, whose writing is the
// command's job. Every tool calls it before it claims its first output.
void ProtectProgramFiles(const std::string& dataFolder = "",
                         const std::vector<ProgramFileKind>& written = {});

// A file to write, in a folder that must be there: claimed for the run, so that a second
// output naming the same file is refused. Nothing is created.
int CheckOutputFile(const char* tool, const std::string& argument, const std::string& path);

// A file to write whose folder the tool makes when missing (as a replay's writer does): the
// nearest folder above it that is there must be writable. Nothing is created.
int CheckOutputFileMakingFolder(const char* tool, const std::string& argument,
                                const std::string& path);

// A folder to write into, made by the tool when missing, under names `writes` accepts (by
// default the tool's names cannot be told before the work, and only the folder is checked):
// every file already there under such a name must be one the gate lets the tool write.
// Nothing is created.
int CheckOutputFolder(const char* tool, const std::string& argument, const std::string& path,
                      const std::function<bool(const std::string&)>& writes = {});

// The names of the pictures a run numbers in a folder: `prefix`, digits, ".png"
// ("frame-000010.png" for "frame-"), for CheckOutputFolder.
std::function<bool(const std::string&)> NumberedPictureNames(const std::string& prefix);
