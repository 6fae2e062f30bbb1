#pragma once

class CharacterEx;

// The story moves that scripts and story programs start (the dashes 707 and 708 and the drop
// 795 in the modules that have them); each ends in the story stand 700.
namespace fighter_kit {

// Launched at 15 on frame 3 of part 0 with its puff, easing to 12; part 1 runs 30 ticks with
// a trail of dust every fifth tick, part 2 brakes by 0.5 a frame.
void UpdateStoryDash(CharacterEx& t);
// Part 1 hops back (-14, up 4) with its puff facing back; airborne it falls by 0.5 a frame,
// trailing dust, and on landing stops its fall (gravity 0) and slides to a stop in part 2.
void UpdateStoryHopBack(CharacterEx& t);

// Part 0 falls by 0.3 a frame; landing, it stops on the floor in part 1 (with the shared
// landing sound when `thud`).
void UpdateStoryDrop(CharacterEx& t, bool thud);

}  // namespace fighter_kit
