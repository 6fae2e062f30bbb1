#pragma once

#include <cstdint>

class CharacterEx;

// The story moves that scripts and story programs start (the dashes 707 and 708, the drop
// 795 and the run-ins 797/798 in the modules that have them); each ends in the story stand
// 700 unless told otherwise.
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

// The fall of part 0 of an entrance by its gravity: true when it landed this frame (into
// the next part, on the floor, vy 0).
bool FallInLanded(CharacterEx& t);

// The run-ins' set-ups, with the fighter's run-in voice `voice`: 797 clears the stop count;
// 798 from the right also stops the fighter and launches it at 15 forward under gravity 0.5.
void EnterStoryRunIn(CharacterEx& t, int voice);
void EnterStoryRunInFromRight(CharacterEx& t, int voice);

// 797 or 798 as a run-in with a hop back: falls by its gravity in part 0 and lands into
// part 1, where it slows by 0.75 a frame; the second frame at rest hops it back (-5, 5)
// into part 2 (at `hopBack` along the facing, -5 unless given), and parts 2 and 3 fall by 0.25
// a frame until it lands in part 4 on its line `landX` with the shared landing sound. The
// chain's end starts `next`. The set-up clears the stop count (`actionCounters`[0]).
void UpdateStoryRunIn(CharacterEx& t, float landX, std::int16_t next, float hopBack = -5.0f);

// 797 or 798 as a plain run-in: the set-up stops the fighter and launches it at 12 forward
// under gravity 0.5 (the stop count cleared); it falls in parts 0 to 2 and lands into part 3
// with the shared landing sound, where it slows by 0.75 a frame to a stop on `line`, never
// past it (from the left when `fromLeft`, else from the right). The sequence's end starts
// `next`.
void EnterStoryLineRunIn(CharacterEx& t);
void UpdateStoryLineRunIn(CharacterEx& t, float line, bool fromLeft, std::int16_t next);

}  // namespace fighter_kit
