#pragma once

#include <string>
#include <vector>

#include "tools/databuild/built_file.h"
#include "tools/databuild/picture_canvas.h"
#include "tools/databuild/source_table.h"

// Turns the text description of a fighter pattern file into the file and its pictures.
//
// The description is a CSV table ("#" starts a comment line). Rows, in any order as long
// as every name is defined before it is used:
//   picture,NAME                 starts a picture file; the shapes below go into it
//   shape,NAME,FORM,W,H,HUE      a W x H cell of the picture: FORM body (figure standing on
//                                its anchor), lying (figure on its side), orb, ring, block
//                                (centred on the anchor), bar (anchor at its top-left
//                                corner) or digits (ten cells showing 0 to 9)
//   frame,NAME,SHAPE,FLAGS,ATTACK_FLAGS,DAMAGE,PUSH,HURT,ATTACKS,POINT[,SHIFT[,PHASE[,CUE[,SECOND[,FIRST]]]]]
//                                a frame template: flags in decimal or 0x hex, boxes as
//                                "left top right bottom" (boxes of one kind separated by
//                                ";", "-" for none), POINT the third frame point "x y"
//                                (the emission point, y down as the boxes), SHIFT where
//                                the picture is drawn from its shape's place ("x y" or
//                                "-") and PHASE the frame's third parameter (the story
//                                phase word; 0 when absent) and CUE its first parameter
//                                (the cue or launch value that objects watching the
//                                fighter wait for; 0 when absent) and SECOND its second
//                                parameter (the launch angle or throw speed such objects
//                                read; 0 when absent) and FIRST the first frame point
//                                ("x y" or "-", 0 0 when absent: where a kicking frame's
//                                foot meets what it kicks)
//   art,PATH,FORM,W,H,HUE        a W x H picture at PATH below the folder: FORM portrait
//                                or backdrop, in the hue given
//   cutin,W,H,HUE                the spell cut-in "data/stand/cutin/NAME.bmp" (NAME the
//                                pattern's name), a portrait
//   paletted                     (before the pictures) the pictures are 8-bit over the
//                                fighter's palettes: a shape's HUE is then a palette index
//                                and its dark parts use the index 8 below
//   hit,NAME,STUN,STOP,KNOCKX,KNOCKY,PRORATION,LEVEL,CARD,STAGGER,LIMIT,GUARD,GROUND,AIR,
//       EFFECT,SOUND
//                                the hit of frame template NAME: hit-stun frames (1-600),
//                                hit-stop of both sides (guard-stop alike), knockback in
//                                hundredths, proration per mille (1-1000), hit level 0-3,
//                                card gauge per hit (half per guard), the stagger (1-1000; 100
//                                staggers a fresh defender) and limit (1-100) it adds, the
//                                spirit a guard of it costs (1-1000), the reactions of a
//                                grounded and of an airborne defender (0: the default by
//                                level), the hit burst effect 1-8 and the shared sound 0-127.
//                                Every frame that attacks (attack boxes, attack flags or
//                                damage) needs one, and chip damage is a tenth of the damage
//   seq,FIRST,LAST,LEVEL,PARTS   one action for every id FIRST to LAST; PARTS lists one
//                                word per part, FRAME:COUNTxTICKS, several joined by "+"
//                                (the frames of one part in order), with an L at the end
//                                for a part that repeats and "@N" for the part's cancel
//                                level (the action's level otherwise); frame k of a digits
//                                shape shows k mod 10
class CharacterPatternSource {
  public:
    static constexpr int kPictureWidth = 512;

    // folder is where the pattern file goes ("data/character/common/"); the pictures go
    // beside it. False with a one-line reason naming the file and line at fault.
    bool Build(const SourceTable& description, const std::string& folder,
               const std::string& pattern_name, std::vector<BuiltFile>* out, std::string* error);
};

// A picture beside a fighter's pattern, in the hue given: FORM "portrait" (head and
// shoulders on a plain ground), "backdrop" (rings on a darkened ground) or "starfield"
// (small stars on a darkened ground). False for any other form.
bool DrawArt(const std::string& form, int width, int height, int hue, PictureCanvas* canvas);
