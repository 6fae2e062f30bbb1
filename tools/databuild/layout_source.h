#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/databuild/built_file.h"
#include "tools/databuild/source_table.h"

class CDesignWriter;

// Turns the text description of a layout file into the file and its picture.
//
// The description is a CSV table ("#" starts a comment line):
//   picture,NAME,WIDTH,HEIGHT,HUE   the layout's picture: the digits 0 to 9 in cells of 16 x 24
//                                   along the top, below them numbered boxes 48 x 24 in colours
//                                   from HUE degrees round the hue wheel
//   sprite,ID,X,Y,BOX               a sprite showing box BOX of the picture at (X, Y)
//   number,ID,X,Y,DIGITS            a number of DIGITS digits drawn with the digit cells
//   block,ID,X,Y,W,H,RGB,SHAPE,FLIP  a sprite of its own W x H picture in colour RGB: SHAPE
//                                   "rect", "round" (a disc), "frame" (a hollow rectangle) or
//                                   "seat" (a frame round a dark translucent inside);
//                                   FLIP 1 mirrors it (it then extends left of X)
//   gauge,ID,X,Y,W,H,RGB,SHAPE,KIND,FLIP  a gauge over its own picture like a block's; KIND
//                                   is the fixed edge: 0 right, 1 bottom, 2 left
//   label,ID,X,Y,W,H,PLATE,TEXT     a sprite of its own W x H picture: TEXT in the interface
//                                   font, H - 2 pixels high, on a plate of colour PLATE
//                                   (RRGGBB) or on nothing ("none")
// Blocks and gauges of one size, colour and shape share one picture, named after the layout.
// An id of 0 is an object that is always drawn.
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

  private:
    // The index of the texture of a block picture, drawing the picture on first use.
    uint32_t BlockTexture(const std::string& folder, const std::string& layout_name, int width,
                          int height, uint32_t rgb, const std::string& shape,
                          std::vector<BuiltFile>* out);

    // The index of the texture of a label picture, drawn under a name of its own.
    bool LabelTexture(const std::string& folder, const std::string& layout_name, int width,
                      int height, const std::string& plate, const std::string& text,
                      std::vector<BuiltFile>* out, uint32_t* texture, std::string* error);

    CDesignWriter* writer_ = nullptr;
    std::map<std::string, uint32_t> block_textures_;
    int labels_ = 0;
};
