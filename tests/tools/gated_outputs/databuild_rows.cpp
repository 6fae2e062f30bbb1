#include "tools/gated_outputs/gated_output_rows.h"

// velmora-databuild: its list and a file it builds in OUT_DIR against the source it reads, a
// data set of one table built by one step.
std::vector<GatedOutputRow> DatabuildGatedOutputRows() {
    const std::string tool = "velmora-databuild";
    const std::string oneStep = "VELMORA_DATABUILD_STEPS=tables";
    return {
        {tool, "data {OUT}", {"data/csv/t.csv"}, oneStep, ".velmora-databuild"},
        {tool, "data {OUT}", {"data/csv/t.csv"}, oneStep, "a/data/csv/t.csv"},
    };
}
