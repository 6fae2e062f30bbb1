#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/databuild/built_file.h"
#include "tools/databuild/source_table.h"

// background/stages.csv: the placeholder scenery of every stage, cut into the tile files the
// game's background loader asks for. A row: stage,form,y_offset,ground red,green,blue,
// scenery red,green,blue,style. Forms: "flat" (0000_ii.bmp), "bracket" (0000[rr][cc].bmp),
// "whole" (one picture 0000[01][01].bmp larger than a tile), "horizon" (bracketed, opaque
// from row 3 down, for stages that fill their sky behind the tiles), "loop" (four rows of
// bracketed tiles that repeat upward: the ground colour is the wall, the scenery colour the
// trim) and "twin" (an upper set 0000 of open sky in the scenery colour repeating every
// 1200 units, and a lower set 0001 with the same sky over its ground). Styles: 0 hills,
// 1 blocks, 2 pillars.
class StageScenery {
  public:
    bool Build(const SourceTable& table, std::vector<BuiltFile>* out, std::string* error) const;
};
