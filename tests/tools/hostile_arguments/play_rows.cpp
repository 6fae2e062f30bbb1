#include "tools/hostile_arguments/hostile_argument_rows.h"

// velmora-play SCRIPT [options]: each row would otherwise start the game (which writes the
// player's files) or print the usage. quit.txt is a script that parses.
std::vector<HostileArgumentRow> PlayHostileRows() {
    const std::string tool = "velmora-play";
    // A name longer than the file system takes (255 bytes a name).
    const std::string tooLong(300, 'n');
    return {
        // Operands: none, two, and the script empty, missing, a folder or no script at all.
        {tool, "", kRefusedArgument, "no script"},
        {tool, "--frames 10", kRefusedArgument, "no script"},
        {tool, "quit.txt notes.txt", kRefusedArgument, "quit.txt notes.txt: notes.txt"},
        {tool, "''", kRefusedArgument, "SCRIPT ''"},
        {tool, "missing.play", kRefusedArgument, "SCRIPT missing.play"},
        {tool, "folder", kUnusableFile, "SCRIPT folder"},
        {tool, "notes.txt", kUnusableFile, "notes.txt: line 1"},
        // --help with anything else, before or after it.
        {tool, "quit.txt --help", kRefusedArgument, "--help takes no other argument"},
        {tool, "--help --frames 10", kRefusedArgument, "--help takes no other argument"},
        // Options unknown, in the --opt=value form, or without their value.
        {tool, "--bogus", kRefusedArgument, "--bogus"},
        {tool, "quit.txt --bogus", kRefusedArgument, "--bogus"},
        {tool, "quit.txt --frames=10", kRefusedArgument, "--frames=10"},
        {tool, "quit.txt --frames", kRefusedArgument, "--frames"},
        {tool, "quit.txt --png-every", kRefusedArgument, "--png-every"},
        {tool, "quit.txt --png-every 10", kRefusedArgument, "--png-every 10"},
        // Numbers that are none or out of range, ids that name nothing.
        {tool, "quit.txt --frames abc", kRefusedArgument, "--frames abc"},
        {tool, "quit.txt --tick 5000", kRefusedArgument, "--tick 5000"},
        {tool, "quit.txt --png-every -1 folder", kRefusedArgument, "--png-every -1"},
        {tool, "quit.txt --stop-at 4", kRefusedArgument, "--stop-at 4"},
        {tool, "quit.txt --test-fighter 20", kRefusedArgument, "--test-fighter 20"},
        // The picture folder: empty (once the root's), a file, below a file.
        {tool, "quit.txt --png-every 10 ''", kRefusedArgument, "--png-every ''"},
        {tool, "quit.txt --png-every 10 notes.txt", kUnusableFile, "--png-every notes.txt"},
        {tool, "quit.txt --png-every 10 notes.txt/pictures", kUnusableFile,
         "--png-every notes.txt/pictures"},
        // The hash file: empty, a folder, in a folder that is not there.
        {tool, "quit.txt --hashes ''", kRefusedArgument, "--hashes ''"},
        {tool, "quit.txt --hashes folder", kUnusableFile, "--hashes folder"},
        {tool, "quit.txt --hashes missing/hashes.txt", kRefusedArgument,
         "--hashes missing/hashes.txt"},
        // A name too long for the file system, refused before the work, not when writing.
        {tool, "quit.txt --hashes " + tooLong, kRefusedArgument, "--hashes nnn"},
        {tool, "quit.txt --png-every 1 " + tooLong + "/x", kRefusedArgument, "--png-every nnn"},
        // --hashes over the script would empty it.
        {tool, "quit.txt --hashes ./quit.txt", kRefusedArgument,
         "--hashes ./quit.txt: names the same file as SCRIPT quit.txt"},
    };
}
