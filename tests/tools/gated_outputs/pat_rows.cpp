#include "tools/gated_outputs/gated_output_rows.h"

// velmora-pat render and frender: the frames they write in DIR against the pattern file (also
// lying in DIR under the first frame's name) and the picture it names.
std::vector<GatedOutputRow> PatGatedOutputRows() {
    const std::string tool = "velmora-pat";
    return {
        {tool, "render effect.pat 1 {OUT}", {"effect.pat", "picture.bmp"}, "", "1_00_000.png"},
        {tool, "frender fighter.pat 1 {OUT}", {"fighter.pat", "picture.bmp"}, "", "1_00_000.png"},
    };
}
