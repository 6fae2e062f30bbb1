#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/luddra/luddra_object.h"

// Character id 9. Its own words: a drain on the opponent's spirit and a half-damage mode,
// both set by spell cards, and the lock that allows slot 2's air mist once per jump.
class Luddra : public FighterModule<Luddra, LuddraObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 9;

    using FighterModule::FighterModule;

    // The shadow below the feet, the common reset, then the three words cleared.
    void ResetForRound() override;
    void HandleInput() override;
    // The shared CPU program 1.
    void UpdateAI() override;
    // The story opponent's program: the front pattern card's actions.
    void UpdateStoryAI() override;
    // The scenario's events: false when done, true while the script should wait.
    bool OnCharacterEvent(std::uint32_t kind) override;

    // The action table, built from the groups below.
    static const ActionTable& Actions();

    // Frames left of the drain on the opponent's spirit.
    std::int16_t spiritDrainTimer = 0;
    // Frames left in which the fighter takes half damage.
    std::int16_t halfDamageTimer = 0;
    // Set while the air mist runs; cleared once the fighter is back on the floor.
    std::uint8_t airSkillLock = 0;
    // The action that locked the camera on the fighter (0: none), so that leaving it early
    // lets the lock go.
    std::int16_t cameraLockAction = 0;

  private:
    // The body pivot, the two timers, the air-skill lock and the charge punch's armour, also
    // in hit-stop and while frozen.
    void RunFrameDuties() override;
};

namespace luddra {

// The groups of the action table, each in its own file.
std::span<const Luddra::Entry> MovementActions();
// The stop 205 of the back runs (luddra_movement.cpp).
std::span<const Luddra::Entry> BackRunStopActions();
// The A attacks 300-330 on the ground (luddra_normals_a.cpp).
std::span<const Luddra::Entry> GroundStrikeActions();
// The A attacks 306-309 in the air (luddra_normals_air.cpp).
std::span<const Luddra::Entry> AirStrikeActions();
// The B shells 400-408 (luddra_normals_b.cpp).
std::span<const Luddra::Entry> ShellAttackActions();
// The C throws 410-415 and the dash kick 418 (luddra_normals_c.cpp).
std::span<const Luddra::Entry> ThrowAttackActions();
// The skills by slot (luddra_skills_slot0.cpp to luddra_skills_slot3.cpp).
std::span<const Luddra::Entry> SkillSlot0Actions();
std::span<const Luddra::Entry> SkillSlot1Actions();
std::span<const Luddra::Entry> SkillSlot2Actions();
std::span<const Luddra::Entry> SkillSlot3Actions();
// The boulder 505-508 (luddra_skills_boulder.cpp).
std::span<const Luddra::Entry> BoulderActions();
// The leaping stomp 510-513 (luddra_skills_stomp.cpp).
std::span<const Luddra::Entry> StompActions();
// The ground burst 525/526 and the uppercut wave 530/531 (luddra_skills_ground_burst.cpp).
std::span<const Luddra::Entry> GroundBurstActions();
// The mist travel 545-548 (luddra_skills_mist.cpp).
std::span<const Luddra::Entry> MistActions();
// The held vortex 565/566 (luddra_skills_held_vortex.cpp).
std::span<const Luddra::Entry> HeldVortexActions();
// The hand shots 550/551 (luddra_skills_hand_shots.cpp).
std::span<const Luddra::Entry> HandShotActions();
// The vortex grab and piledriver 570/571 (luddra_skills_piledriver.cpp).
std::span<const Luddra::Entry> PiledriverActions();
// The air volley 562 and rock march 599, which nothing of Luddra's starts
// (luddra_skills_unstarted.cpp).
std::span<const Luddra::Entry> UnstartedSkillActions();
// The system-card actions 695 and 696 (luddra_system_cards.cpp).
std::span<const Luddra::Entry> SystemCardActions();
// The spell card 200: the rising rock 600 and its air form 650 (luddra_spells_mass.cpp).
std::span<const Luddra::Entry> MassSpellActions();
// The far grabs 601 and 604 (luddra_spells_far_grab.cpp).
std::span<const Luddra::Entry> FarGrabActions();
// The growing stomp 602, the fan of pillars 606 and the ground wave 607
// (luddra_spells_ground.cpp).
std::span<const Luddra::Entry> GroundSpellActions();
// The leaping grab and air spin 603 (luddra_spells_air_spin.cpp).
std::span<const Luddra::Entry> AirSpinActions();
// Giant mode 605 (luddra_spells_giant.cpp).
std::span<const Luddra::Entry> GiantModeActions();
// The triple leaping slam 608 (luddra_spells_triple_slam.cpp).
std::span<const Luddra::Entry> TripleSlamActions();
// The shock-wave dance 612 (luddra_spells_dance.cpp).
std::span<const Luddra::Entry> DanceActions();
// The entries 613 and 615, which nothing starts (luddra_spells_unstarted.cpp).
std::span<const Luddra::Entry> UnstartedSpellActions();

// The spell cards of the input step (luddra_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (luddra_input.cpp).
std::vector<std::int16_t> InputActions();

}  // namespace luddra
