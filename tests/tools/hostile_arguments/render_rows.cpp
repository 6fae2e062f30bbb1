#include "tools/hostile_arguments/hostile_argument_rows.h"

std::vector<HostileArgumentRow> RenderHostileRows() {
    const std::string tool = "velmora-render";
    // A name longer than the file system takes (255 bytes a name).
    const std::string tooLong(300, 'n');
    return {
        // No command, one that does not exist, operands missing or one too many.
        {tool, "", kRefusedArgument, "no command"},
        {tool, "bogus x", kRefusedArgument, "bogus: not a command"},
        {tool, "'bo\ngus' x", kRefusedArgument, "bo\\ngus: not a command"},
        {tool, "stage 0 out.png '--fra\nmes' 5", kRefusedArgument, "--fra\\nmes: not an option"},
        {tool, "text hello", kRefusedArgument, "OUT.png is missing"},
        {tool, "stage 0 out.png extra", kRefusedArgument, "extra is one argument too many"},
        // An empty string for each path.
        {tool, "text hello ''", kRefusedArgument, "OUT.png ''"},
        {tool, "layout '' out.png", kRefusedArgument, "FILE ''"},
        {tool, "layout notes.txt ''", kRefusedArgument, "OUT.png ''"},
        {tool, "cards common ''", kRefusedArgument, "OUT.png ''"},
        {tool, "deck common ''", kRefusedArgument, "OUT_DIR ''"},
        {tool, "stage 0 ''", kRefusedArgument, "OUT.png ''"},
        {tool, "menu pause ''", kRefusedArgument, "OUT.png ''"},
        {tool, "trail '' out.png", kRefusedArgument, "PICTURE.bmp ''"},
        {tool, "cutin notes.txt ''", kRefusedArgument, "OUT.png ''"},
        {tool, "timeline '' out", kRefusedArgument, "FILE ''"},
        {tool, "timeline notes.txt ''", kRefusedArgument, "OUT_DIR ''"},
        {tool, "scenario '' out", kRefusedArgument, "FILE ''"},
        {tool, "scenario quit.txt ''", kRefusedArgument, "OUT_DIR ''"},
        // A folder where a file goes, a file where a folder goes, a path that is not there.
        {tool, "text hello folder", kUnusableFile, "OUT.png folder"},
        {tool, "layout folder out.png", kUnusableFile, "FILE folder"},
        {tool, "cutin folder out.png", kUnusableFile, "PICTURE.bmp folder"},
        {tool, "scenario folder out", kUnusableFile, "FILE folder"},
        {tool, "deck common notes.txt", kUnusableFile, "OUT_DIR notes.txt"},
        {tool, "timeline quit.txt notes.txt/frames", kUnusableFile, "notes.txt is not a folder"},
        {tool, "layout missing.dat out.png", kRefusedArgument, "FILE missing.dat"},
        {tool, "stage 0 nowhere/out.png", kRefusedArgument, "nowhere"},
        // A file that is there but is not what the command reads.
        {tool, "trail notes.txt out.png", kUnusableFile, "PICTURE.bmp notes.txt"},
        {tool, "timeline notes.txt out", kUnusableFile, "FILE notes.txt"},
        // The game's layout loader rejects it; its line names the tool, not the game.
        {tool, "layout notes.txt out.png", kUnusableFile, "notes.txt"},
        // Ids that do not exist: a stage the stage table lacks, a menu, a character folder.
        {tool, "stage 7 out.png", kRefusedArgument, "STAGE 7"},
        {tool, "menu pause out.png --stage 7", kRefusedArgument, "--stage 7"},
        {tool, "menu nothing out.png", kRefusedArgument, "MENU nothing"},
        {tool, "cards nobody out.png", kRefusedArgument, "FOLDER nobody"},
        {tool, "cards '' out.png", kRefusedArgument, "FOLDER ''"},
        {tool, "deck grubbar out", kRefusedArgument, "FOLDER grubbar"},
        // Numbers out of range or not numbers.
        {tool, "stage abc out.png", kRefusedArgument, "STAGE abc"},
        {tool, "stage 1.5 out.png", kRefusedArgument, "STAGE 1.5"},
        {tool, "stage 0 out.png --frames abc", kRefusedArgument, "--frames abc"},
        {tool, "stage 0 out.png --weather 22", kRefusedArgument, "--weather 22"},
        {tool, "stage 0 out.png --zoom 2", kRefusedArgument, "--zoom 2"},
        {tool, "menu pause out.png --frames 21", kRefusedArgument, "--frames 21"},
        {tool, "trail notes.txt out.png --interval 16", kRefusedArgument, "--interval 16"},
        {tool, "trail notes.txt out.png --mask xyz", kRefusedArgument, "--mask xyz"},
        {tool, "cutin notes.txt out.png --updates -1", kRefusedArgument, "--updates -1"},
        {tool, "timeline notes.txt out --ms 1,,2", kRefusedArgument, "--ms 1,,2"},
        {tool, "scenario quit.txt out --frames 0", kRefusedArgument, "--frames 0"},
        {tool, "scenario quit.txt out --advance-every x", kRefusedArgument, "--advance-every x"},
        // A missing value, unknown options.
        {tool, "stage 0 out.png --frames", kRefusedArgument, "--frames: the value is missing"},
        {tool, "timeline notes.txt out --ms", kRefusedArgument, "--ms: the value is missing"},
        {tool, "stage 0 out.png --frames=10", kRefusedArgument, "--frames=10"},
        {tool, "scenario quit.txt out --bogus 1", kRefusedArgument, "--bogus"},
        // A text that draws nothing, one whose picture would not fit in memory.
        {tool, "text '' out.png", kRefusedArgument, "TEXT ''"},
        {tool, "text \"$(awk 'BEGIN { for (i = 0; i < 30000; ++i) printf \"<br>\" }')\" out.png",
         kRefusedArgument, "TEXT: 30001 lines"},
        // A name too long for the file system, refused before the work, not when writing.
        {tool, "text x " + tooLong, kRefusedArgument, "OUT.png nnn"},
        {tool, "stage 0 " + tooLong, kRefusedArgument, "OUT.png nnn"},
        {tool, "deck common " + tooLong, kRefusedArgument, "OUT_DIR nnn"},
        // OUT.png over the file it draws.
        {tool, "layout notes.txt notes.txt", kRefusedArgument, "OUT.png notes.txt: names the same"},
        {tool, "trail notes.txt ./notes.txt", kRefusedArgument,
         "OUT.png ./notes.txt: names the same"},
    };
}
