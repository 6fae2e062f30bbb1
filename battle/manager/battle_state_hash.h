#pragma once

#include <cstdint>

class BattleGlobals;
class CBattleManagerBase;

// One 64-bit hash of a battle's simulation state after a frame: both fighters (motion,
// sequence, gauges, combo, timers, input), their objects in list order, the battle effects,
// the camera, the weather, the floor, the walls, the frame counter, the manager's phase and
// the position of the shared generator. Two runs from the same inputs and seed give the same
// hash on every frame; replays and the determinism checks compare them.
std::uint64_t HashBattleState(const BattleGlobals& globals, const CBattleManagerBase* manager);
