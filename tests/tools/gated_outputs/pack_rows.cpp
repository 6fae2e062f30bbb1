#include "tools/gated_outputs/gated_output_rows.h"

// velmora-pack: the archive pack writes against the file it packs, and the files extract
// writes, named by the archive's entries, against the archive they come from.
std::vector<GatedOutputRow> PackGatedOutputRows() {
    const std::string tool = "velmora-pack";
    return {
        // Packing the game's archives is its job: the build does it.
        {tool,
         "pack packme {OUT}",
         {"packme/a.txt"},
         "",
         "",
         "",
         "",
         "",
         {"zk482a.dat", "predecessor/zk309a.dat"}},
        {tool, "extract arch.dat {OUT}", {"arch.dat"}, "", "arch.dat"},
        // An entry named as the game's archive, extracted into the program's folder too.
        {tool, "extract game.dat {OUT}", {"game.dat"}, "", "zk482a.dat"},
    };
}
