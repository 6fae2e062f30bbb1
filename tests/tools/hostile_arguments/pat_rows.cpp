#include "tools/hostile_arguments/hostile_argument_rows.h"

// An id the pattern file does not hold needs a pattern file: PatTool tests it.
std::vector<HostileArgumentRow> PatHostileRows() {
    const std::string tool = "velmora-pat";
    // A name longer than the file system takes (255 bytes a name).
    const std::string tooLong(300, 'n');
    return {
        // FILE: empty, a folder, missing, a file that is no pattern file.
        {tool, "dump ''", kRefusedArgument, "FILE '': an empty path"},
        {tool, "fdump ''", kRefusedArgument, "FILE '': an empty path"},
        {tool, "fdump folder", kUnusableFile, "FILE folder: is a folder"},
        {tool, "dump nosuch.pat", kRefusedArgument, "FILE nosuch.pat: no such file"},
        {tool, "dump notes.txt", kUnusableFile, "notes.txt: rejected"},
        // Neither makes DIR.
        {tool, "render '' 5 out", kRefusedArgument, "FILE ''"},
        {tool, "frender nosuch.pat 5 out", kRefusedArgument, "FILE nosuch.pat"},
        // DIR, looked at before FILE is read: empty, a file, below a file.
        {tool, "render notes.txt 5 ''", kRefusedArgument, "DIR ''"},
        {tool, "frender notes.txt 5 ''", kRefusedArgument, "DIR ''"},
        {tool, "render notes.txt 5 notes.txt", kUnusableFile, "DIR notes.txt: is a file"},
        {tool, "frender notes.txt 5 notes.txt/frames", kUnusableFile, "notes.txt is not a folder"},
        // ID: not a number, past 32 bits, empty, an option's form.
        {tool, "render notes.txt abc out", kRefusedArgument, "ID abc: not a sequence id"},
        {tool, "frender notes.txt 4294967296 out", kRefusedArgument,
         "ID 4294967296: not an action id"},
        {tool, "render notes.txt '' out", kRefusedArgument, "ID ''"},
        {tool, "render notes.txt --id=5 out", kRefusedArgument, "ID --id=5"},
        // Operands missing or too many, an unknown command or option.
        {tool, "dump", kRefusedArgument, "FILE is missing"},
        {tool, "render notes.txt 5", kRefusedArgument, "DIR is missing"},
        {tool, "fdump a.pat b.pat", kRefusedArgument, "b.pat is one argument too many"},
        {tool, "draw notes.txt", kRefusedArgument, "draw: not a command"},
        {tool, "--bogus", kRefusedArgument, "--bogus: not a command"},
        // A name too long for the file system, refused before the work, not when writing.
        {tool, "render notes.txt 1 " + tooLong, kRefusedArgument, "DIR nnn"},
    };
}
