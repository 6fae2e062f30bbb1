#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/qolbey/qolbey_object.h"

// Character id 1. Its own state serves the four orbiters its spell releases: how they
// circle, what they are told to do and for how long, and the one it may launch.
class Qolbey : public FighterModule<Qolbey, QolbeyObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 1;

    using FighterModule::FighterModule;

    // Own fields cleared, the shadow below the feet, then the common reset.
    void ResetForRound() override;
    void HandleInput() override;
    // The shared CPU program 2.
    void UpdateAI() override;
    // The story program: the front pattern card's group casts its story spell and hops
    // toward the centre between casts (qolbey_story_ai.cpp).
    void UpdateStoryAI() override;
    // The scenario's events (qolbey_story_events.cpp).
    bool OnCharacterEvent(std::uint32_t kind) override;

    // The action table, built from the groups below.
    static const ActionTable& Actions();

    // The orbiters' modes (orbitMode).
    static constexpr std::int16_t kOrbitCircling = 0;
    static constexpr std::int16_t kOrbitCommanded = 1;  // by the B orbiter commands
    static constexpr std::int16_t kOrbitFireFirst = 2;  // 2-5: orbiter mode-2 fires
    static constexpr std::int16_t kOrbitFireLast = 5;
    static constexpr std::int16_t kOrbitSlow = 8;  // by the C orbiter commands
    static constexpr std::int16_t kOrbitLaunched = 50;

    // Qolbey's own fields, after CharacterEx's.
    std::int16_t orbitMode = 0;
    std::int16_t orbitTime = 0;      // frames the orbiters stay out
    std::int16_t orbitModeTime = 0;  // frames left in the commanded mode
    float orbitAngle = 0.0f;         // degrees, never wrapped
    float orbitSpeed = 0.0f;         // degrees a frame
    float launchedOrbiterX = 0.0f;
    float launchedOrbiterY = 0.0f;
    std::uint8_t launchedOrbiterActive = 0;

  private:
    // Body pivot, story armour, orbiters and guard spark, also in hit-stop and while frozen.
    void RunFrameDuties() override;
    void UpdateOrbiters();
};

namespace qolbey {

// The groups of the action table, each in its own file.
std::span<const Qolbey::Entry> MovementActions();
// The A attacks 300-330 (qolbey_normals_a.cpp).
std::span<const Qolbey::Entry> NormalAttackActions();
// The B attacks 400-409 (qolbey_normals_b.cpp).
std::span<const Qolbey::Entry> ShotAttackActions();
// The C attacks 410-418 (qolbey_normals_c.cpp).
std::span<const Qolbey::Entry> LargeShotAttackActions();
// The skills of slot 0, 500-513 (qolbey_skills_slot0.cpp).
std::span<const Qolbey::Entry> SkillSlot0Actions();
// The skills of slot 1, 520-531 (qolbey_skills_slot1.cpp).
std::span<const Qolbey::Entry> SkillSlot1Actions();
// The skills of slot 2, 540-553 (qolbey_skills_slot2.cpp).
std::span<const Qolbey::Entry> SkillSlot2Actions();
// The skills of slot 3, 560-573 (qolbey_skills_slot3.cpp).
std::span<const Qolbey::Entry> SkillSlot3Actions();
// The beam spells 600-602 (qolbey_spells_beams.cpp).
std::span<const Qolbey::Entry> SpellBeamActions();
// The sweep 607 (qolbey_spells_sweep.cpp).
std::span<const Qolbey::Entry> SpellSweepActions();
// The star fans 608 and 658 (qolbey_spells_fan.cpp).
std::span<const Qolbey::Entry> SpellFanActions();
// The big star 609 (qolbey_spells_big_star.cpp).
std::span<const Qolbey::Entry> SpellBigStarActions();
// The shot stream 610 and the aimed shot 611 (qolbey_spells_stream.cpp).
std::span<const Qolbey::Entry> SpellStreamActions();
// The steered stream 603, the dash 605 and the rising spray 606 (qolbey_spells_flight.cpp).
std::span<const Qolbey::Entry> SpellFlightActions();
// The ring of stars 604 (qolbey_spells_ring.cpp).
std::span<const Qolbey::Entry> SpellRingActions();
// The bomb spell 612 (qolbey_spells_bombs.cpp).
std::span<const Qolbey::Entry> SpellBombActions();
// The hop spell 613 (qolbey_spells_hop.cpp).
std::span<const Qolbey::Entry> SpellHopActions();
// The kicked bomb 614 (qolbey_spells_kick_bomb.cpp).
std::span<const Qolbey::Entry> SpellKickBombActions();
// The orbiters 615 (qolbey_spells_orbiters.cpp).
std::span<const Qolbey::Entry> SpellOrbiterActions();
// The orb 619 (qolbey_spells_orb.cpp).
std::span<const Qolbey::Entry> SpellOrbActions();
// The orbiter commands 420-432 (qolbey_orbiter_commands.cpp).
std::span<const Qolbey::Entry> OrbiterCommandActions();
// The system cards' actions 695 and 696 (qolbey_spells_system_cards.cpp).
std::span<const Qolbey::Entry> SystemCardActions();

// The spell cards of the input step (qolbey_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (qolbey_input.cpp).
std::vector<std::int16_t> InputActions();

}  // namespace qolbey
