#pragma once

#include <cstdint>
#include <vector>

#include "fighters/cradda/cradda.h"

// The frame of Cradda's input step that its three parts share (cradda_input.cpp: movement,
// cradda_input_cards.cpp: cards and commands, cradda_input_normals.cpp: normals).
namespace cradda {

// The input as this frame's rules read it.
struct InputFrame {
    Cradda& t;
    std::int16_t cancelLevel;
    std::int16_t stance;
    bool jumpWindow;

    // L(id): the action exists in the pattern and its level reaches the cancel level.
    bool Level(std::int16_t id) const;
    // The action is built and has a sequence (moves of later parts start once they are).
    bool Has(std::int16_t id) const;
    // Not in an attack, or in one that made contact.
    bool Contact() const { return t.CanCancel(); }
    // The skill rule of slot `slot`: L(id), or a skill runs and the slot is unused.
    bool SkillRule(std::int16_t id, int slot) const;
    int SkillLevel(std::uint16_t card) const { return t.effectiveSkillLevels[card - 100]; }
    std::uint16_t FrontCard() const { return t.hand.empty() ? 0 : t.hand.front().cardId; }
    bool OnFloor() const;
};

// The cards and the skill commands; true when an action started.
bool RunCardsAndCommands(InputFrame& in);
// The normal attacks of buttons A, B and C; true when one started.
bool RunNormals(InputFrame& in);
// The actions those attacks' rows name.
std::vector<std::int16_t> NormalInputActions();

}  // namespace cradda
