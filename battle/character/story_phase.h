#pragma once

class CharacterEx;

// A story opponent's pattern taking effect, as the modules' phase-start actions make it: the
// card declared with its name and the spell background `backdrop`, the phase damage cleared
// and full health, the story flag set with the story step at 1 and the timer and the other
// story words at 0, the declaration chime, the running phase and armour states, and the
// common story objects 1201 (the gauge at 180, 130) and 1202 (the marker 100 above the feet).
void StartStoryPhase(CharacterEx& fighter, int backdrop);

// A story opponent's pattern declared without the phase and armour states StartStoryPhase
// adds: the card declared with its name and the spell background `backdrop`, full health,
// the story step at 1 and the timer and the other story words at 0, the declaration chime.
void DeclareStoryPattern(CharacterEx& fighter, int backdrop);
