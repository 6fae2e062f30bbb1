#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/morvath/morvath_object.h"

// Character id 4, the fighter with five skill-card slots. Its own words: two card-gain
// blocks of its spells, the armour of its fifth slot, the push of its 540 skills, and the
// counts its objects keep in it.
class Morvath : public FighterModule<Morvath, MorvathObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 4;

    using FighterModule::FighterModule;

    // The shadow below the feet, its own words cleared, the common reset, and the fifth
    // slot's first variant held at level 0 like the first variants of the other four.
    void ResetForRound() override;
    void HandleInput() override;
    // The shared CPU program 1.
    void UpdateAI() override;
    // The story opponent's program (morvath_story_ai.cpp).
    void UpdateStoryAI() override;
    // The scenario's events: false when done, true while the script should wait.
    bool OnCharacterEvent(std::uint32_t kind) override;

    // The action table, built from the groups below.
    static const ActionTable& Actions();

    // Frames in which Morvath gains no card gauge: spell 605's block, read by its object 855.
    std::int16_t noCardGainTimer = 0;
    // The short cooldown object 825 sets and tests.
    std::int16_t object825Cooldown = 0;
    // Live objects 817 (they count themselves; at most 10).
    std::int16_t object817Count = 0;
    // Frames left of the armour of skills 590/591 (not the framework's guard-less armour).
    std::int16_t skillArmorTimer = 0;
    // The second card-gain block, spell 606's, read and cleared by its object 856.
    std::int16_t noCardGainTimer2 = 0;
    // How fast the opponent is pushed away (skills 540/541), in stage units a frame.
    float pushAwaySpeed = 0.0f;

  private:
    // The frame's duties before the hold test: body pivot, story armour, the skill armour
    // and its glow, the card-gain blocks, the push, the cooldown and the guard spark.
    void RunFrameDuties() override;
    void StepSkillArmour();
    void StepCardGainBlocks();
    void StepPushAway();
};

namespace morvath {

// The groups of the action table, each in its own file.
// Movement 0-226 (morvath_movement.cpp), with Morvath's own flight 214.
std::span<const Morvath::Entry> MovementActions();
// The A attacks 300-330 (morvath_normals_a.cpp).
std::span<const Morvath::Entry> NormalAttackActions();
// The B shots 400-409 (morvath_normals_b.cpp).
std::span<const Morvath::Entry> NormalShotActions();
// The C throws 410-418 (morvath_normals_c.cpp).
std::span<const Morvath::Entry> NormalThrowActions();
// The skills of slot 0 (morvath_skills_slot0.cpp).
std::span<const Morvath::Entry> SkillSlot0Actions();
std::span<const Morvath::Entry> SkillSlot1Actions();
std::span<const Morvath::Entry> SkillSlot2Actions();
std::span<const Morvath::Entry> SkillSlot3Actions();
std::span<const Morvath::Entry> SkillSlot4Actions();
// The spells 600-604 and 651 (morvath_spells_strikes.cpp).
std::span<const Morvath::Entry> StrikeSpellActions();
// The spells 605-607 (morvath_spells_guards.cpp).
std::span<const Morvath::Entry> GuardSpellActions();
// The spells 611-613 and 661 (morvath_spells_waves.cpp).
std::span<const Morvath::Entry> WaveSpellActions();
// The healing field spell 610 (morvath_spells_fields.cpp).
std::span<const Morvath::Entry> FieldSpellActions();
// The story actions 730, 770, 788, 795, 797 and 798 (morvath_story_actions.cpp).
std::span<const Morvath::Entry> StoryActions();
// The skill card used with the stick held, 690 (morvath_system_cards.cpp).
std::span<const Morvath::Entry> SystemCardActions();

// The spell cards of the input step (morvath_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (morvath_input.cpp).
std::vector<std::int16_t> InputActions();

}  // namespace morvath
