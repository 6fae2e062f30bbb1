#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/databuild/built_file.h"
#include "tools/databuild/source_table.h"

// Turns the text description of an effect pattern file into the file and its picture.
//
// The description is a CSV table ("#" starts a comment line):
//   texture,NAME,HUE           the picture: 64 numbered cells of 64 x 64 in an 8 x 8 grid,
//                              coloured round the hue wheel from HUE degrees
//   seq,FIRST,LAST,FRAMES,LOOP[,ANCHOR[,FORM]]
//                              one sequence for every id FIRST to LAST; FRAMES lists
//                              groups "COUNTxTICKS" separated by spaces (frame k of id i
//                              shows cell (i + k) mod 64); LOOP 1 makes the part repeat;
//                              ANCHOR "right" puts the cell's right edge (middle height)
//                              at the object's position, "centre" (the default) its centre;
//                              FORM "band" shows only a thin strip across the middle of the
//                              cell (for streaks, which stretch many times over), "cell"
//                              (the default) the whole cell
class PatternSource {
  public:
    static constexpr int kCellSize = 64;
    static constexpr int kCellsPerRow = 8;
    // The height of a "band" frame, the strip across the middle of its cell.
    static constexpr int kBandHeight = 6;
    static constexpr int kCellCount = kCellsPerRow * kCellsPerRow;
    static constexpr int kMaxSequenceId = 32767;

    // folder is where the pattern file is stored ("data/effect/"); the picture goes beside
    // it. False with a one-line reason naming the file and line of a row that is
    // incomplete or out of range.
    bool Build(const SourceTable& description, const std::string& folder,
               const std::string& pattern_name, std::vector<BuiltFile>* out, std::string* error);
};
