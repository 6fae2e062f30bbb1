#include "tools/hostile_arguments/hostile_argument_rows.h"

std::vector<HostileArgumentRow> PackHostileRows() {
    const std::string tool = "velmora-pack";
    // A name longer than the file system takes (255 bytes a name).
    const std::string tooLong(300, 'n');
    return {
        // The command and its operands.
        {tool, "", kRefusedArgument, "no command"},
        {tool, "bogus x", kRefusedArgument, "bogus: not a command"},
        {tool, "--bogus", kRefusedArgument, "--bogus: not a command"},
        {tool, "extract X", kRefusedArgument, "DIR is missing"},
        {tool, "list notes.txt notes.txt", kRefusedArgument, "one argument too many"},
        // An empty path in each place.
        {tool, "pack folder ''", kRefusedArgument, "ARCHIVE ''"},
        {tool, "pack '' out.dat", kRefusedArgument, "DIR ''"},
        {tool, "list ''", kRefusedArgument, "ARCHIVE ''"},
        {tool, "extract notes.txt ''", kRefusedArgument, "DIR ''"},
        // Paths that name nothing, or the wrong kind of thing.
        {tool, "extract missing.dat out", kRefusedArgument, "ARCHIVE missing.dat"},
        {tool, "pack folder missing/out.dat", kRefusedArgument, "ARCHIVE missing/out.dat"},
        {tool, "pack notes.txt out.dat", kUnusableFile, "DIR notes.txt"},
        {tool, "pack folder folder", kUnusableFile, "ARCHIVE folder"},
        {tool, "pack folder notes.txt/out.dat", kUnusableFile, "ARCHIVE notes.txt/out.dat"},
        {tool, "list folder", kUnusableFile, "ARCHIVE folder"},
        {tool, "extract notes.txt notes.txt", kUnusableFile, "DIR notes.txt"},
        // A file that is no archive: DIR is not made.
        {tool, "extract notes.txt out", kUnusableFile, "notes.txt: not an archive"},
        // A name too long for the file system, refused before the work, not when writing.
        {tool, "pack folder " + tooLong, kRefusedArgument, "ARCHIVE nnn"},
        {tool, "extract notes.txt " + tooLong, kRefusedArgument, "DIR nnn"},
    };
}
