#pragma once

#include <string>
#include <vector>

#include "tools/databuild/built_file.h"
#include "tools/databuild/source_table.h"

// Turns the text description of a layout file into the file and its picture.
//
// The description is a CSV table ("#" starts a comment line):
//   picture,NAME,WIDTH,HEIGHT,HUE   the layout's picture: the digits 0 to 9 in cells of 16 x 24
//                                   along the top, below them numbered boxes 48 x 24 in colours
//                                   from HUE degrees round the hue wheel
//   sprite,ID,X,Y,BOX               a sprite showing box BOX of the picture at (X, Y)
//   number,ID,X,Y,DIGITS            a number of DIGITS digits drawn with the digit cells
class LayoutSource {
  public:
    static constexpr int kDigitWidth = 16;
    static constexpr int kDigitHeight = 24;
    static constexpr int kBoxWidth = 48;
    static constexpr int kBoxHeight = 24;

    // False with a one-line reason naming the file and line of a row that is incomplete or
    // out of range.
    bool Build(const SourceTable& description, const std::string& folder,
               const std::string& layout_name, std::vector<BuiltFile>* out, std::string* error);
};
