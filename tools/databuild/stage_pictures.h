#pragma once

#include <string>
#include <vector>

#include "tools/databuild/built_file.h"
#include "tools/databuild/source_table.h"

// background/pictures.csv: the pictures the animated stages load besides their tiles. A row:
// path,frames,width,height,shape,red,green,blue. A set of frames has its frame number in
// the path as "%02d" or "%03d" and draws one step of its animation per frame. Shapes:
//   panel   a dark lit panel with a bright bar sweeping down over the frames (additive)
//   gate    a gate of two posts and two beams standing on the bottom edge
//   disc    a ring with spokes and marks, so its turning shows
//   beam    a soft beam leaving the left edge's middle, fading to the right
//   glow    a round soft light
//   band    soft clouds thickening toward the bottom, repeating sideways without a seam
//   cloud   a soft cloud of overlapping puffs
//   ledge   a platform whose top lies at the row of the ground (anchor row from the height
//           and the ledge's own depth: the bottom 28 rows, or 69 with the "ground" shape)
//   ground  far hills over a strip of ground in the bottom 69 rows
//   rays    soft upright rays, brightest at the right edge
//   haze    a veil thickening toward the bottom
//   object  a ring with a bright mark going round it over the frames (additive)
class StagePictures {
  public:
    bool Build(const SourceTable& table, std::vector<BuiltFile>* out, std::string* error) const;
};
