#include "tools/gated_outputs/gated_output_rows.h"

// velmora-pack: the archive pack writes against the file it packs, and the files extract
// writes, named by the archive's entries, against the archive they come from.
std::vector<GatedOutputRow> PackGatedOutputRows() {
    const std::string tool = "velmora-pack";
    return {
        {tool, "pack packme {OUT}", {"packme/a.txt"}, "", ""},
        {tool, "extract arch.dat {OUT}", {"arch.dat"}, "", "arch.dat"},
    };
}
