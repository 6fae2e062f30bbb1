#include "tools/hostile_arguments/hostile_argument_rows.h"

std::vector<HostileArgumentRow> SimHostileRows() {
    const std::string sim = "velmora-sim";
    // A name longer than the file system takes (255 bytes a name).
    const std::string tooLong(300, 'n');
    return {
        // An empty path, for each path the tool takes.
        {sim, "--data ''", kRefusedArgument, "--data ''"},
        {sim, "--script ''", kRefusedArgument, "--script ''"},
        {sim, "--replay ''", kRefusedArgument, "--replay ''"},
        {sim, "--record ''", kRefusedArgument, "--record ''"},
        {sim, "--png 5 ''", kRefusedArgument, "--png 5 ''"},
        {sim, "--runs ''", kRefusedArgument, "--runs ''"},
        // A path that names nothing: an input that is not there, an output in a folder that
        // is not there.
        {sim, "--data missing", kRefusedArgument, "--data missing"},
        {sim, "--script missing.txt", kRefusedArgument, "--script missing.txt"},
        {sim, "--replay missing.rep", kRefusedArgument, "--replay missing.rep"},
        {sim, "--runs missing.txt", kRefusedArgument, "--runs missing.txt"},
        {sim, "--record missing/out.rep", kRefusedArgument, "--record missing/out.rep"},
        {sim, "--png 5 missing/out.png", kRefusedArgument, "--png 5 missing/out.png"},
        // A folder where a file goes: refused before the battle, not after two million frames.
        {sim, "--p1 0 --p2 1 --record folder --frames 2000000", kUnusableFile, "--record folder"},
        {sim, "--png 5 folder", kUnusableFile, "--png 5 folder"},
        {sim, "--script folder", kUnusableFile, "--script folder"},
        {sim, "--replay folder", kUnusableFile, "--replay folder"},
        {sim, "--runs folder", kUnusableFile, "--runs folder"},
        // A file where a folder goes, a folder without the archives, and files that do not
        // read as what they are given for.
        {sim, "--data notes.txt", kUnusableFile, "--data notes.txt"},
        {sim, "--data folder", kUnusableFile, "folder/"},
        {sim, "--script notes.txt", kUnusableFile, "notes.txt:1"},
        {sim, "--replay notes.txt", kUnusableFile, "notes.txt"},
        // A missing value.
        {sim, "--frames", kRefusedArgument, "--frames: N is missing"},
        {sim, "--record", kRefusedArgument, "--record: FILE is missing"},
        {sim, "--png 12", kRefusedArgument, "--png 12: OUT.png is missing"},
        {sim, "--runs", kRefusedArgument, "--runs: FILE is missing"},
        // Unknown options, an option with its value in one word, an operand and options that
        // take no other argument.
        {sim, "--bogus", kRefusedArgument, "--bogus: not an option"},
        {sim, "--frames=10", kRefusedArgument, "--frames=10: not an option"},
        {sim, "--every=1", kRefusedArgument, "--every=1: not an option"},
        {sim, "extra", kRefusedArgument, "extra: not an option"},
        {sim, "''", kRefusedArgument, "'': not an option"},
        {sim, "--every --help", kRefusedArgument, "--help takes no other argument"},
        {sim, "--fighters --every", kRefusedArgument, "--fighters takes no other argument"},
        {sim, "--runs quit.txt --every", kRefusedArgument, "--runs FILE takes no other argument"},
        // Numbers out of range or not numbers.
        {sim, "--frames 0", kRefusedArgument, "--frames 0"},
        // A line break in a value is shown as \n: the refusal stays one line.
        {sim, "--frames '1\n2'", kRefusedArgument, "--frames 1\\n2: "},
        {sim, "--frames -1", kRefusedArgument, "--frames -1"},
        {sim, "--frames abc", kRefusedArgument, "--frames abc"},
        {sim, "--seed 4294967296", kRefusedArgument, "--seed 4294967296"},
        {sim, "--cpu 4", kRefusedArgument, "--cpu 4"},
        {sim, "--png x out.png", kRefusedArgument, "--png x"},
        {sim, "--frames 10 --png 10 out.png", kRefusedArgument, "--png 10"},
        {sim, "--story-hand 1 --difficulty 4", kRefusedArgument, "--difficulty 4"},
        // Ids that do not exist: a stage the stage table does not hold (once played as stage
        // 0), a fighter, a card.
        {sim, "--p1 0 --p2 1 --stage 7", kRefusedArgument, "--stage 7"},
        {sim, "--stage 39", kRefusedArgument, "--stage 39"},
        {sim, "--p1 22", kRefusedArgument, "--p1 22"},
        {sim, "--hand 150", kRefusedArgument, "--hand 150"},
        {sim, "--p2 0 --story-hand 16", kRefusedArgument, "--story-hand 16"},
        // A name too long for the file system, refused before the work, not when writing.
        {sim, "--record " + tooLong + " --frames 3", kRefusedArgument, "--record nnn"},
        {sim, "--png 1 " + tooLong, kRefusedArgument, "--png 1 nnn"},
        // An output over another path: the script would be lost, or one of two outputs.
        {sim, "--script quit.txt --record quit.txt", kRefusedArgument,
         "--record quit.txt: names the same file as --script quit.txt"},
        {sim, "--record out.rep --png 3 ./out.rep --frames 5", kRefusedArgument,
         "--png 3 ./out.rep: names the same file as --record out.rep"},
        // An output over an archive the run reads would destroy the game's data.
        {sim, "--data folder --png 1 folder/zk482b.dat", kRefusedArgument,
         "--png 1 folder/zk482b.dat: names the same file as the archive folder/zk482b.dat"},
    };
}
