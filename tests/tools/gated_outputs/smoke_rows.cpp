#include "tools/gated_outputs/gated_output_rows.h"

// velmora-smoke DIR: the archives it mounts from DIR against its picture.
std::vector<GatedOutputRow> SmokeGatedOutputRows() {
    return {{"velmora-smoke", "{PROGRAM} --frames 2 --png {OUT}", {"{PROGRAM}/zk482a.dat"}}};
}
