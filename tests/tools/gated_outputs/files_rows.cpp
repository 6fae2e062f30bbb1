#include "tools/gated_outputs/gated_output_rows.h"

// velmora-files: what defaults writes against the archives and settings it reads from the
// program's folder; what roundtrip writes against the program's archives, which no command
// of the tool may write over (its FILE it may: rewriting it in place is its job), nor the
// program's own files but the player's file of the kind it writes.
std::vector<GatedOutputRow> FilesGatedOutputRows() {
    const std::string tool = "velmora-files";
    const std::string game = "{PROGRAM}/zk482a.dat";
    const std::string predecessor = "{PROGRAM}/predecessor/zk309a.dat";
    const std::string settings = "{PROGRAM}/configex482.ini";
    return {
        {tool,
         "defaults config {OUT}",
         {predecessor, settings},
         "",
         "",
         "",
         "",
         "",
         {"config482.dat"}},
        {tool, "defaults profile {OUT}", {game}, "", "", "", "", "", {"profile/profile1p.pf"}},
        {tool,
         "defaults progress {OUT}",
         {game, predecessor, settings},
         "",
         "",
         "",
         "",
         "",
         {"score482.dat"}},
        {tool, "roundtrip p.pf {OUT}", {game}, "", "", "", "", "", {"profile/profile1p.pf"}},
        {tool, "roundtrip sim.rep {OUT}", {game}, "", "", "", "", "", {"replay/vs/0001.rep"}},
    };
}
