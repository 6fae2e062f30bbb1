#include "tools/gated_outputs/gated_output_rows.h"

// velmora-play SCRIPT: its script and the archives the game mounts from the program's folder,
// the predecessor's stand-ins too, against the hash file, the measure's frame log and the
// pictures it makes in a folder.
std::vector<GatedOutputRow> PlayGatedOutputRows() {
    const std::string tool = "velmora-play";
    const std::vector<std::string> inputs = {"quit.txt", "{PROGRAM}/zk482a.dat",
                                             "{PROGRAM}/predecessor/zk309a.dat"};
    return {
        {tool, "quit.txt --hashes {OUT}", inputs, "", ""},
        {tool, "quit.txt", inputs, "VELMORA_PLAY_MEASURE=1 VELMORA_PLAY_FRAME_LOG={OUT}", ""},
        {tool, "quit.txt --png-every 10 {OUT}", {"quit.txt"}, "", "frame-000000.png"},
    };
}
