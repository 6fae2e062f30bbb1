#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/cradda/cradda_object.h"

// Character id 19. It moves in hops, reads a stance from each frame of its pattern (standing,
// the run, crouched) to choose its moves, and lays a hex (its curse orbs and springs) and a
// trap (skill card 111) on the opponent.
class Cradda : public FighterModule<Cradda, CraddaObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 19;

    explicit Cradda(const PlayerSettings& settings);

    // The common reset, its own words to 0, then the pond surface 990 at its feet.
    void ResetForRound() override;
    void HandleInput() override;
    // The shared CPU program 2.
    void UpdateAI() override;
    // The story opponent's program: the pattern cards 248-255 hand it to the CPU program.
    void UpdateStoryAI() override;
    // The scenario's events: false when done, true while the script should wait.
    bool OnCharacterEvent(std::uint32_t kind) override;

    // The action table, built from the groups below.
    static const ActionTable& Actions();

    // The stance of the frame shown (its first value): 0, 1 or 2.
    std::int16_t Stance() const;

    // 1 while the charged 412 or 414 runs (its orbs launch).
    std::uint8_t chargeFlag = 0;
    // The hex applied while its timer runs: 0 none, 1 weaker guard, 2 no guard drain,
    // 3 hit transfer.
    std::int32_t hexKind = 0;
    // The opponent state that arms the trap (1-4), 0 while card 111 is not learned.
    std::int32_t trapCondition = 0;
    // 1 while the three circling trap marks 827 exist.
    std::uint8_t trapMarksPlaced = 0;
    std::int32_t hexTimer = 0;
    std::int32_t trapTimer = 0;

  private:
    // Guard spark, hex and trap: also in hit-stop and while frozen.
    void RunFrameDuties() override;
    void StepHex();
    void StepTrap();
};

namespace cradda {

// The groups of the action table, each in its own file.
// Movement 0-226: the kit's stand, crouch, fall, get-up, dash brake and air dashes over
// Cradda's numbers (cradda_movement.cpp), its own walks, jumps, rolls and runs
// (cradda_steps.cpp) and its hops, dives and jumps from the crouch (cradda_hops.cpp).
std::span<const Cradda::Entry> MovementActions();
std::span<const Cradda::Entry> StepActions();
std::span<const Cradda::Entry> HopActions();
std::span<const Cradda::Entry> HitReactionActions();
// The knock-out 99 with her story revivals (cradda_knock_out.cpp).
std::span<const Cradda::Entry> KnockOutActions();
// The A attacks on the ground (cradda_normals_a.cpp) and in the air (cradda_normals_air.cpp).
std::span<const Cradda::Entry> NormalAttackActions();
std::span<const Cradda::Entry> AirAttackActions();
// The B bullets 400, 402 and 404 (cradda_normals_b.cpp).
std::span<const Cradda::Entry> NormalBulletActions();
std::span<const Cradda::Entry> NormalShotActions();
std::span<const Cradda::Entry> NormalSprayActions();
std::span<const Cradda::Entry> NormalPoundActions();
// The crouched wave kick 304, the sweep 331 and the lunge 332 (cradda_normals_a_water.cpp).
std::span<const Cradda::Entry> NormalWaterActions();
// The ground wave 410, the rock 411 and the charge orbs 412 and 414 (cradda_normals_c.cpp).
std::span<const Cradda::Entry> NormalThrowActions();
// The skills: the rising column 500-503 (cradda_skills_slot0.cpp), the bubble guard 520 and
// 522 (cradda_skills_slot1.cpp), the curse shot 560-563 (cradda_skills_slot3.cpp).
std::span<const Cradda::Entry> SkillSlot0Actions();
// The hopper throw 505-508 and the rock volley 510-513 (cradda_skills_slot0_cards.cpp).
std::span<const Cradda::Entry> SkillSlot0CardActions();
std::span<const Cradda::Entry> SkillSlot1Actions();
// The whirl dash 525-528 and the orb ring 532 and 533 (cradda_skills_slot1_cards.cpp).
std::span<const Cradda::Entry> SkillSlot1CardActions();
// The diving stomp 540-543 (cradda_skills_slot2.cpp).
std::span<const Cradda::Entry> SkillSlot2Actions();
// The leaping splash 545-548 and the earth rush 550-553 (cradda_skills_slot2_cards.cpp).
std::span<const Cradda::Entry> SkillSlot2CardActions();
std::span<const Cradda::Entry> SkillSlot3Actions();
// The hex spring 565-568 (cradda_skills_slot3_cards.cpp).
std::span<const Cradda::Entry> SkillSlot3CardActions();
// The spell cards: the geyser 600 (cradda_spells.cpp), the streams 601, 603, 651 and 653
// (cradda_spells_streams.cpp), the pillars 602 and 652 and the balls 604 and 654
// (cradda_spells_pillars.cpp), the procession 605/655, the cannon 606/656, the well 612 and
// the shell 619 (cradda_spells_summons.cpp), the orbs 609/659, the stone 613 and the spiral
// 657 (cradda_spells_air.cpp), the pit 608 (cradda_spells_pit.cpp); her frames of the system
// cards 695 and 696 (cradda_system_cards.cpp).
std::span<const Cradda::Entry> SpellActions();
std::span<const Cradda::Entry> StreamSpellActions();
std::span<const Cradda::Entry> PillarSpellActions();
std::span<const Cradda::Entry> SummonSpellActions();
std::span<const Cradda::Entry> AirSpellActions();
std::span<const Cradda::Entry> PitSpellActions();
std::span<const Cradda::Entry> SystemCardActions();

// The spell cards of the input step (cradda_input_cards.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (cradda_input_cards.cpp).
std::vector<std::int16_t> InputActions();

// The trap condition re-rolled (1-4) while card 111 is learned.
void RerollTrap(Cradda& t);

}  // namespace cradda
