#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/grubbar/grubbar_object.h"

// Character id 21, the story's boss: never a player's choice (the character select does not
// list it). It fights through its story program; its CPU slot only stands and recovers. It
// has its own hit reactions: a ground hit hops it back a little and it lands with a quake.
class Grubbar : public FighterModule<Grubbar, GrubbarObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 21;

    explicit Grubbar(const PlayerSettings& settings);

    // Shadow offset and its own reserve, then the common reset.
    void ResetForRound() override;
    void HandleInput() override;
    // The stub CPU program: it mashes an air recovery now and then, and attacks never.
    void UpdateAI() override;
    // The story program: the front pattern card's attack whenever the boss is idle; the
    // pattern cards 248-255 hand it to the stub CPU program.
    void UpdateStoryAI() override;
    // The scenario's events: false when done, true while the script should wait.
    bool OnCharacterEvent(std::uint32_t kind) override;

    // The action table, built from the groups below.
    static const ActionTable& Actions();

    // Kept for the module's own use; the round reset zeroes it and nothing reads it.
    std::int32_t reserve[4] = {};

  private:
    // Body pivot, the story armour, mask release in hit stun and the guard spark: also in
    // hit-stop and while frozen.
    void RunFrameDuties() override;
};

namespace grubbar {

// The groups of the action table, each in its own file.
// Movement 0-226: the kit's programs over Grubbar's numbers and its own neutral jump,
// landing, get-up and flight (grubbar_movement.cpp).
std::span<const Grubbar::Entry> MovementActions();
// The hit reactions: the short hop back of a ground hit, the launches, the bounce and the
// knock-out (grubbar_hit_reactions.cpp).
std::span<const Grubbar::Entry> HitReactionActions();
// The A attacks 300-330 (grubbar_normals_a.cpp), the B volleys 400-409
// (grubbar_normals_b.cpp) and the C shots 410-418 (grubbar_normals_c.cpp).
std::span<const Grubbar::Entry> NormalAttackActions();
std::span<const Grubbar::Entry> VolleyActions();
std::span<const Grubbar::Entry> OrbShotActions();
// The skills 500-599: cards 100, 104 and 108 (grubbar_skills_shots.cpp), 101, 105, 102 and
// 106 (grubbar_skills_beams.cpp), 103, 107 and the spray 599 (grubbar_skills_rush.cpp).
std::span<const Grubbar::Entry> ShotSkillActions();
std::span<const Grubbar::Entry> BeamSkillActions();
std::span<const Grubbar::Entry> RushSkillActions();
// The homing flight 217, which nothing of the module starts (grubbar_homing_flight.cpp).
std::span<const Grubbar::Entry> HomingFlightActions();
// The spell cards: the orb rings 600, 603 and 606 (grubbar_spells.cpp), the launchers and
// curses 601/651, 602, 604 and 605 (grubbar_spells_curses.cpp), the shock waves 607/657 and
// the blades 608 (grubbar_spells_waves.cpp); the system cards' 695 and 696 and the spell
// slots' set-ups 610-615 (grubbar_spells_system.cpp).
std::span<const Grubbar::Entry> SpellActions();
std::span<const Grubbar::Entry> CurseSpellActions();
std::span<const Grubbar::Entry> WaveSpellActions();
std::span<const Grubbar::Entry> SystemCardActions();

// The spell cards of the input step (grubbar_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (grubbar_input.cpp).
std::vector<std::int16_t> InputActions();

}  // namespace grubbar
