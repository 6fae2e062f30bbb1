/*
 * Moves data between a Character and the small structs that an AI program works on. ViewOf and
 * InputOf copy the fighter's state and current input out by value, and WriteInput puts the input
 * back afterwards. Changes to the structs therefore reach the fighter only through WriteInput.
 */
#include "fighters/common/shared_ai_fighter.h"

#include <algorithm>

namespace shared_ai {

FighterView ViewOf(const Character& fighter) {
    FighterView view;
    view.x = fighter.x;
    view.y = fighter.y;
    view.vx = fighter.vx;
    view.vy = fighter.vy;
    view.facing = fighter.facing;
    view.action = fighter.action;
    view.hitResult = fighter.hitResult;
    view.spirit = fighter.spirit;
    view.hp = fighter.hp;
    view.hasCard = !fighter.hand.empty();
    // front() is undefined on an empty hand, so the id falls back to 0; hasCard is what tells an
    // empty hand apart.
    view.frontCard = view.hasCard ? fighter.hand.front().cardId : 0;
    view.skillLevels = fighter.effectiveSkillLevels;
    return view;
}

CpuInput InputOf(const Character& fighter) {
    CpuInput input;
    input.stickX = fighter.stickX;
    input.stickY = fighter.stickY;
    std::copy(std::begin(fighter.heldCounts), std::end(fighter.heldCounts), input.held.begin());
    input.movement = fighter.movementFlags;
    input.commands = fighter.commandFlags;
    return input;
}

void WriteInput(const CpuInput& input, Character& fighter) {
    fighter.stickX = input.stickX;
    fighter.stickY = input.stickY;
    std::copy(input.held.begin(), input.held.end(), std::begin(fighter.heldCounts));
    fighter.movementFlags = input.movement;
    fighter.commandFlags = input.commands;
}

}  // namespace shared_ai
