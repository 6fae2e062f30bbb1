#pragma once

class CharacterEx;
class CharacterObjectExBase;

// A story opponent's final countdown, counted by a keeper object of its own: one frame of it
// takes a frame off the current second (`displayAux`); at 0 a second goes
// (`displayNumber`) and the next one starts at 60 frames. Each of the last ten seconds
// (9 to 0) chimes (shared sound 74) and shows its large digit (the counter object 1203 at
// 320, 130 on layer 3, made by the keeper).
namespace story_countdown {

void CountFrame(CharacterObjectExBase& keeper, CharacterEx& fighter);

}  // namespace story_countdown
