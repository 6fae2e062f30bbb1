#pragma once

#include <string>
#include <vector>

#include "tools/databuild/built_file.h"
#include "tools/databuild/source_table.h"

// Turns the description of the menu kit's art into its layouts and pictures: gears, cranks,
// framed panels and captioned buttons packed onto one sheet picture per layout, and the
// pictures of their own (doors, cursor bar and gears, list seat, button-guide strips).
//
// The description is a CSV table ("#" starts a comment line; RGB is six hex digits):
//   layout,PATH,SHEET,WIDTH,HEIGHT   starts "data/PATH"; its art goes on SHEET, a WIDTH x HEIGHT
//                                    picture in the same folder
//   gear,ID,X,Y,DIAMETER,RGB         a toothed gear whose top-left corner is at (X, Y)
//   crank,ID,X,Y,SIZE,RGB            a crank knob
//   panel,ID,X,Y,WIDTH,HEIGHT,RGB    a framed panel
//   seat,ID,X,Y,WIDTH,HEIGHT,RGB     a framed dark translucent panel a list reads on
//   button,ID,X,Y,WIDTH,HEIGHT,RGB,TEXT   a framed panel with the text centred
//   plate,ID,X,Y,WIDTH,HEIGHT,RGB,TEXT    a framed panel with the text at its left
//   label,ID,X,Y,WIDTH,HEIGHT,RGB,TEXT    the text alone, centred, shading to RGB
//   anchor,ID,X,Y                    a point the menus place things at
//   pieces,PATH                      starts "data/PATH" whose objects each get a picture of
//                                    their own beside it, so an object's position is its
//                                    top-left corner on the screen
//   list,PATH,WIDTH,CELL,RGB,A|B|... "data/PATH": one text per cell, CELL pixels high, one
//                                    below the other
//   grid,PATH,COLUMNS,CELLWIDTH,CELLHEIGHT,RGB,A|B|...  "data/PATH": one text per cell,
//                                    COLUMNS cells to a row, then the next row
//   picture,PATH,KIND,WIDTH,HEIGHT,RGB    "data/PATH" on its own: KIND door_left,
//                                    door_right, bar, gear, seat or meter
//   guide,N,TEXT                     "data/guide/NN.bmp": a 640 x 16 strip with the text
class MenuKitSource {
  public:
    // False with a one-line reason naming the file and line of a row at fault.
    bool Build(const SourceTable& description, std::vector<BuiltFile>* out, std::string* error);
};
