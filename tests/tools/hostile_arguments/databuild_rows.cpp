#include "tools/hostile_arguments/hostile_argument_rows.h"

std::vector<HostileArgumentRow> DatabuildHostileRows() {
    const std::string tool = "velmora-databuild";
    // A name longer than the file system takes (255 bytes a name).
    const std::string tooLong(300, 'n');
    return {
        {tool, "", kRefusedArgument, "DATA_DIR is missing"},
        {tool, "folder", kRefusedArgument, "OUT_DIR is missing"},
        {tool, "folder out extra", kRefusedArgument, "extra is one argument too many"},
        {tool, "--bogus", kRefusedArgument, "--bogus: not an option"},
        {tool, "folder out --steps=tables", kRefusedArgument, "--steps=tables: not an option"},
        {tool, "'' out", kRefusedArgument, "DATA_DIR ''"},
        {tool, "folder ''", kRefusedArgument, "OUT_DIR ''"},
        {tool, "missing out", kRefusedArgument, "DATA_DIR missing"},
        {tool, "notes.txt out", kUnusableFile, "DATA_DIR notes.txt"},
        {tool, "folder notes.txt", kUnusableFile, "OUT_DIR notes.txt"},
        // A folder that holds no sources: OUT_DIR is not made.
        {tool, "folder out", kUnusableFile, "tones.csv"},
        // A name too long for the file system, refused before the work, not when writing.
        {tool, "folder " + tooLong, kRefusedArgument, "OUT_DIR nnn"},
    };
}
