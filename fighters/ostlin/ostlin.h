#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/ostlin/ostlin_object.h"

// Character id 16. Its jumps glide (the fall is capped while the stick steers), and two of
// its spell cards lock its own card gauge for a while.
class Ostlin : public FighterModule<Ostlin, OstlinObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 16;

    using FighterModule::FighterModule;

    // The card-gain lock cleared, then the common reset.
    void ResetForRound() override;
    void HandleInput() override;
    // The shared CPU program 2.
    void UpdateAI() override;
    // The story program: the front pattern card's pattern starts the story actions.
    void UpdateStoryAI() override;
    // The scenario's events: placements, scene actions and camera moves.
    bool OnCharacterEvent(std::uint32_t kind) override;

    // The glide of the jumps: holding down at or after the apex drops into the fast fall;
    // otherwise the fall is capped at 1.5 a frame and the stick steers. True when it
    // switched to the fast fall.
    bool UpdateAirDrift();

    // The action table, built from the groups below.
    static const ActionTable& Actions();

    // Frames during which this fighter gains no card gauge.
    std::int32_t cardGainLockTimer = 0;

  private:
    // Story armour, the card-gain lock and guard spark, also in hit-stop and while frozen.
    void RunFrameDuties() override;
    void RunCardGainLock();
};

namespace ostlin {

// The groups of the action table, each in its own file.
std::span<const Ostlin::Entry> MovementActions();
// The A attacks 300-330 (ostlin_normals_a.cpp).
std::span<const Ostlin::Entry> NormalAttackActions();
// The B attacks 400-408 (ostlin_normals_b.cpp).
std::span<const Ostlin::Entry> NormalBActions();
// The C attacks 410-418 (ostlin_normals_c.cpp).
std::span<const Ostlin::Entry> NormalCActions();
// The skills of slots 1 and 4 (ostlin_skills_slot1.cpp, _slot4.cpp).
std::span<const Ostlin::Entry> SkillSlot1Actions();
std::span<const Ostlin::Entry> SkillSlot4Actions();
// The skills of slots 2 and 3 (ostlin_skills_slot2.cpp, _slot3.cpp).
std::span<const Ostlin::Entry> SkillSlot2Actions();
std::span<const Ostlin::Entry> SkillSlot3Actions();
// The spell cards built so far and the card actions 695, 696 (ostlin_spells.cpp).
std::span<const Ostlin::Entry> SpellActions();
// The spells 601, 604/654, 606, 607 and 608 (ostlin_spells_field.cpp).
std::span<const Ostlin::Entry> FieldSpellActions();

// The spell cards of the input step (ostlin_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (ostlin_input.cpp).
std::vector<std::int16_t> InputActions();

}  // namespace ostlin
