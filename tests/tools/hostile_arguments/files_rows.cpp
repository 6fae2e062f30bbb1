#include "tools/hostile_arguments/hostile_argument_rows.h"

std::vector<HostileArgumentRow> FilesHostileRows() {
    const std::string tool = "velmora-files";
    // A name longer than the file system takes (255 bytes a name).
    const std::string tooLong(300, 'n');
    return {
        // FILE: empty, a folder, missing, a file of no kind the tool knows.
        {tool, "check ''", kRefusedArgument, "FILE '': an empty path"},
        {tool, "check folder", kUnusableFile, "FILE folder: is a folder"},
        {tool, "check nosuch.pf", kRefusedArgument, "FILE nosuch.pf: no such file"},
        {tool, "check notes.txt", kUnusableFile, "notes.txt: not a file kind"},
        {tool, "roundtrip '' out.pf", kRefusedArgument, "FILE ''"},
        // OUT, looked at before FILE is read: empty, a folder, below a file, below nothing.
        {tool, "roundtrip notes.txt ''", kRefusedArgument, "OUT ''"},
        {tool, "roundtrip notes.txt folder", kUnusableFile, "OUT folder: is a folder"},
        {tool, "defaults config ''", kRefusedArgument, "OUT ''"},
        {tool, "defaults profile folder", kUnusableFile, "OUT folder: is a folder"},
        {tool, "defaults progress notes.txt/score482.dat", kUnusableFile,
         "notes.txt is not a folder"},
        {tool, "defaults config nofolder/config482.dat", kRefusedArgument,
         "folder nofolder does not exist"},
        // A kind that does not exist, operands missing or too many, an unknown command or
        // option.
        {tool, "defaults score out.dat", kRefusedArgument, "defaults score: not a kind"},
        {tool, "check", kRefusedArgument, "FILE is missing"},
        {tool, "roundtrip notes.txt out.pf extra", kRefusedArgument,
         "extra is one argument too many"},
        {tool, "--bogus", kRefusedArgument, "--bogus: not a command"},
        {tool, "check --force=1", kRefusedArgument, "--force=1"},
        // A name too long for the file system, refused before the work, not when writing.
        {tool, "defaults config " + tooLong, kRefusedArgument, "OUT nnn"},
        {tool, "defaults config " + tooLong + "/config482.dat", kRefusedArgument, "OUT nnn"},
    };
}
