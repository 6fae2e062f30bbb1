#include "tools/gated_outputs/gated_output_rows.h"

// velmora-render: each command's picture, or the folder of its pictures, against what the run
// reads: the file it is given, the picture a layout names and, for the commands that draw the
// game's data, the archives beside the tool.
std::vector<GatedOutputRow> RenderGatedOutputRows() {
    const std::string tool = "velmora-render";
    const std::string archive = "{PROGRAM}/zk482a.dat";
    return {
        {tool, "text hello {OUT}", {}, "", ""},
        {tool, "layout layout.dat {OUT}", {"layout.dat", "picture.bmp"}, "", ""},
        {tool, "trail picture.bmp {OUT}", {"picture.bmp"}, "", ""},
        {tool, "cutin picture.bmp {OUT}", {"picture.bmp"}, "", ""},
        {tool, "cards common {OUT}", {archive}, "", ""},
        {tool, "stage 0 {OUT} --frames 1", {archive}, "", ""},
        {tool, "menu pause {OUT} --frames 1", {archive}, "", ""},
        {tool, "deck common {OUT}", {archive}, "", "0.png"},
        // The pictures are named after FILE, so FILE itself never lies in OUT_DIR under one of
        // their names, a link to it can: spelt ./FILE, the table links it there but does not
        // move it there.
        {tool,
         "timeline timeline.txt {OUT}",
         {"./timeline.txt", archive},
         "",
         "timeline_000000.png"},
        {tool,
         "scenario scenario.txt {OUT}",
         {"./scenario.txt", archive},
         "",
         "scenario_000030.png"},
    };
}
