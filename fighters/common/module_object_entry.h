#pragma once

class CharacterObjectExBase;

// What every module object clears when it enters an action, before its id's own set-up:
// velocity, work values and counters, graze and clash counts, hits left and the counter-hit
// settings.
void ClearModuleObjectEntry(CharacterObjectExBase& object);
