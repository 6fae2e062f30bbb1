#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/databuild/built_file.h"
#include "tools/databuild/source_table.h"

// Turns the description of the scenes' placeholder art (logo, loading screen, title,
// story and arcade selection, the opening and the staff rolls) into pictures, layouts
// and the timeline scripts. A picture is drawn from rows of plain shapes and text; a
// layout places whole pictures of its own folder.
//
// The description is a CSV table ("#" starts a comment line; ARGB is eight hex digits,
// RGB six; every path is below "data/"):
//   canvas,PATH,WIDTH,HEIGHT,CLEAR      starts a picture: CLEAR 1 transparent (kept in a
//                                       32-bit picture), 0 opaque black
//   fill,X,Y,WIDTH,HEIGHT,ARGB          a rectangle
//   gradient,X,Y,WIDTH,HEIGHT,TOP,BOTTOM   a rectangle shading from the top colour (RGB)
//                                       to the bottom one
//   circle,X,Y,RADIUS,ARGB; ring,X,Y,OUTER,INNER,ARGB; diamond,X,Y,RADIUS,ARGB
//   gear,X,Y,DIAMETER,RGB               a toothed gear, top-left corner at (X, Y)
//   panel,X,Y,WIDTH,HEIGHT,RGB          a framed panel
//   text,X,Y,HEIGHT,RGB,TEXT            text in the interface font shading to RGB; X -1
//                                       centres it across the picture
//   hills,Y,AMPLITUDE,WAVES,ARGB        rolling hills from about Y to the bottom, WAVES
//                                       whole waves across, so the picture repeats
//   stars,COUNT,SEED,ARGB               small stars scattered over the upper half
//   layout,PATH                         starts a layout
//   sprite,ID,PICTURE,X,Y               a sprite of the whole picture PICTURE, made above
//                                       in the layout's folder, its corner at (X, Y)
//   anchor,ID,X,Y                       a point the scene places things at
//   copy,PATH                           a file of data/ stored as it stands
//   percharacter,PATTERN,SOURCE         SOURCE stored once per character folder name as
//                                       PATTERN with %s replaced by the name
//   portraits,FOLDER,HAIR,COAT          the faces the dialogue scripts show for that
//                                       fighter, in its hair and coat colours (RGB)
//   tune,PATH,BPM,WAVEFORM,LOOP_BEAT,NOTES   music PATH.ogg with its loop points PATH.sfl:
//                                       notes one a beat, looping from the loop beat
class SceneArtSource {
  public:
    // Reads a source file below data/ (for copy and percharacter rows).
    using SourceReader =
        std::function<bool(const std::string& relative, std::string* text, std::string* error)>;

    // False with a one-line reason naming the file and line of a row at fault.
    bool Build(const SourceTable& description, const SourceReader& read,
               std::vector<BuiltFile>* out, std::string* error);
};
