#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

// Character id 3. Most of its attacks are units it sends out; its own fields are the tables
// the units share with it: the relay points (a stack of four), the orbiters' count, the
// phase they circle by and the signal that releases them.
class Pennoc : public FighterModule<Pennoc, PennocObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 3;

    using FighterModule::FighterModule;

    // The unit tables cleared, the shadow below the feet, then the common reset.
    void ResetForRound() override;
    void HandleInput() override;
    // Its own CPU program (pennoc_ai.h).
    void UpdateAI() override;
    void UpdateStoryAI() override;
    // The scenario's events: false when done, true while the script should wait.
    bool OnCharacterEvent(std::uint32_t kind) override;

    // The action table, built from the groups below.
    static const ActionTable& Actions();

    // Pennoc's own fields, after CharacterEx's.
    std::int16_t orbiterCount = 0;  // orbiters 830 circling the fighter, 0-3
    std::int16_t relayCount = 0;    // relay points registered below, 0-4
    std::int16_t orbitPhase = 0;    // degrees 0-359, one a frame
    std::int16_t storyObjectCount = 0;
    float relayX[pennoc::kRelaySlots] = {};
    float relayY[pennoc::kRelaySlots] = {};
    std::uint8_t orbiterSignal = 0;  // 1: the orbiters and relays are released now
    std::uint8_t relayStruck[pennoc::kRelaySlots] = {};

  private:
    // Story armour, the units' tables and the guard glow, also in hit-stop and while frozen.
    void RunFrameDuties() override;
};

namespace pennoc {

// The groups of the action table, each in its own file.
std::span<const Pennoc::Entry> MovementActions();
// The A attacks 300-330 (pennoc_normals_a.cpp).
std::span<const Pennoc::Entry> NormalStrikeActions();
// The B attacks 400-408 (pennoc_normals_b.cpp).
std::span<const Pennoc::Entry> NormalWalkerActions();
// The C attacks 410-419 (pennoc_normals_c.cpp).
std::span<const Pennoc::Entry> NormalRelayActions();

// The skills of slot 0, 500-513 (pennoc_skills_slot0.cpp).
std::span<const Pennoc::Entry> SkillSlot0Actions();
// The skills of slot 0, variants 1 and 2, 505-513 (pennoc_skills_slot0_units.cpp).
std::span<const Pennoc::Entry> SkillSlot0UnitActions();
// The skills of slot 1, 520-531 (pennoc_skills_slot1.cpp).
std::span<const Pennoc::Entry> SkillSlot1Actions();
// The skills of slot 2, 540-551 (pennoc_skills_slot2.cpp).
std::span<const Pennoc::Entry> SkillSlot2Actions();
// The skills of slot 3, 560-570 (pennoc_skills_slot3.cpp).
std::span<const Pennoc::Entry> SkillSlot3Actions();
// The spells of cards 200-207, 600-607, 652 and 657 (pennoc_spells_units.cpp).
std::span<const Pennoc::Entry> UnitSpellActions();
// The spell of card 209, 609 and 659 (pennoc_spells_rush.cpp).
std::span<const Pennoc::Entry> RushSpellActions();
// The spell of card 210, 610 and 660 (pennoc_spells_spray.cpp).
std::span<const Pennoc::Entry> SpraySpellActions();
// The spells of cards 208 and 211, 608 and 611 (pennoc_spells_steered.cpp).
std::span<const Pennoc::Entry> SteeredSpellActions();
// The system cards' 695 and 696 (pennoc_system_cards.cpp).
std::span<const Pennoc::Entry> SystemCardActions();

// The spell cards of the input step (pennoc_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (pennoc_input.cpp).
std::vector<std::int16_t> InputActions();

}  // namespace pennoc
