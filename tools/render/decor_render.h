#pragma once

#include <string>
#include <vector>

// The fighters' decorations drawn on their own, from a picture file on disk (BMP), over a
// plain grey screen, with the camera at the stage centre:
//   velmora-render trail PICTURE.bmp OUT.png [--interval I] [--mask AARRGGBB]
//     the picture dashes right and hops for 20 frames recording an afterimage each frame
//     as a fighter does (subtractive copies, the trail's timer running out after 15), then
//     the trail is drawn with one copy in every I (5 by default) under the picture itself.
//   velmora-render cutin PICTURE.bmp OUT.png [--updates N]
//     the picture as the cut-in of both sides, started and updated N times (20 by default:
//     sliding in; 31 arrived; 60 half faded).
// An 8-bit picture is coloured by its own colour table, colour 0 transparent, as the game
// colours a fighter's sheet by its palette. A file that is no BMP picture is refused before
// the drawing starts. `words` follow the
// command's name; each returns the tool's exit code.
int RenderTrail(const std::vector<std::string>& words);
int RenderCutIn(const std::vector<std::string>& words);
