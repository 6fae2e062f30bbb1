#pragma once

#include <functional>
#include <span>

class Character;

// The order in which the fighters of a battle (and their objects) run one frame. The
// character manager runs it in every battle, and the fighter test bench runs the same code.
// Between the two halves the battle manager resolves the contacts.
//
// First half: every fighter's status, its objects' status, every fighter's action,
// `afterActions` (a test's look at the frame; the battle passes none), every fighter's
// control, its objects' frame.
void UpdateFighters(std::span<Character* const> fighters,
                    const std::function<void()>& afterActions = {});
// Second half: velocities applied, counters, timers.
void UpdateFighterCounters(std::span<Character* const> fighters);
