#include "tools/hostile_arguments/hostile_argument_rows.h"

std::vector<HostileArgumentRow> SmokeHostileRows() {
    const std::string tool = "velmora-smoke";
    // A name longer than the file system takes (255 bytes a name).
    const std::string tooLong(300, 'n');
    return {
        {tool, "", kRefusedArgument, "DIR is missing"},
        {tool, "folder folder", kRefusedArgument, "folder is one argument too many"},
        // Options: unknown, glued to their value, without one, a value that is no count.
        {tool, "--bogus", kRefusedArgument, "--bogus: not an option"},
        {tool, "folder --frames=10", kRefusedArgument, "--frames=10: not an option"},
        {tool, "folder --frames", kRefusedArgument, "--frames: its value is missing"},
        {tool, "folder --frames -1", kRefusedArgument, "--frames -1"},
        {tool, "folder --frames abc", kRefusedArgument, "--frames abc"},
        {tool, "folder --frames 1000001", kRefusedArgument, "--frames 1000001"},
        // Paths: empty, missing, the wrong kind of thing.
        {tool, "''", kRefusedArgument, "DIR ''"},
        {tool, "folder --png ''", kRefusedArgument, "--png ''"},
        {tool, "missing", kRefusedArgument, "DIR missing"},
        {tool, "folder --png missing/out.png", kRefusedArgument, "--png missing/out.png"},
        {tool, "notes.txt", kUnusableFile, "DIR notes.txt"},
        {tool, "folder --png folder", kUnusableFile, "--png folder"},
        // A folder without the archives.
        {tool, "folder --png out.png", kUnusableFile, "zk482a.dat"},
        // A name too long for the file system, refused before the work, not when writing.
        {tool, "folder --png " + tooLong, kRefusedArgument, "--png nnn"},
        // A picture over an archive the run reads would destroy the game's data.
        {tool, "folder --png ./folder/zk482a.dat", kRefusedArgument,
         "--png ./folder/zk482a.dat: names the same file as the archive folder/zk482a.dat"},
    };
}
