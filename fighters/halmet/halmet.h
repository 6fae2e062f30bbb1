#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/halmet/halmet_object.h"

// Character id 7. Its own words: the story barrage's countdown and ring count, the round's
// count of ring spells 219, and the wisps the command grab leaves circling the opponent
// with the frames they attack. The round reset sets them; nothing reads them before it.
class Halmet : public FighterModule<Halmet, HalmetObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 7;

    using FighterModule::FighterModule;

    // The shadow below the feet, the own words cleared, then the common reset.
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

    // The story barrage's countdown and the rings of its series.
    std::int32_t storyStepTimer = 0;
    std::int32_t storyBurstCount = 0;
    // Declarations of spell 219 this round, 0 to 4.
    std::int32_t spell219UseCount = 0;
    // Living wisps the command grab left circling the opponent, 0 to 8, and the frames
    // they attack.
    std::int32_t grabSpiritCount = 0;
    std::int32_t grabSpiritTimer = 0;

  private:
    // Body pivot, guard aura and the wisps' attack timer, also in hit-stop and while frozen.
    void RunFrameDuties() override;
};

namespace halmet {

// The groups of the action table, each in its own file.
// Standing to the guard cancels, over the kit's programs (halmet_movement.cpp).
std::span<const Halmet::Entry> MovementActions();
// The back steps 201, 224 and the flight 214 of Halmet's own shape (halmet_flight.cpp).
std::span<const Halmet::Entry> OwnMovementActions();
// The A attacks 300-330 (halmet_normals_a.cpp).
std::span<const Halmet::Entry> NormalAttackActions();
// The B attacks 400-408 (halmet_normals_b.cpp).
std::span<const Halmet::Entry> NormalVolleyActions();
// The C attacks 410-418 (halmet_normals_c.cpp).
std::span<const Halmet::Entry> NormalWaveActions();

// The skills by slot (halmet_skills_slot0.cpp to halmet_skills_slot3.cpp).
std::span<const Halmet::Entry> SkillSlot0Actions();
std::span<const Halmet::Entry> SkillSlot1Actions();
std::span<const Halmet::Entry> SkillSlot2Actions();
std::span<const Halmet::Entry> SkillSlot3Actions();

// The spells 600-606 and 608 (halmet_spells_ground.cpp), 607, 609 and 657
// (halmet_spells_beams.cpp), 619 (halmet_spells_ring.cpp), 651, 656 and the system cards'
// 695 and 696 (halmet_spells_air.cpp).
std::span<const Halmet::Entry> GroundSpellActions();
std::span<const Halmet::Entry> BeamSpellActions();
std::span<const Halmet::Entry> RingSpellActions();
std::span<const Halmet::Entry> AirSpellActions();

// The story opponent's actions: the closing rings 710 and the opening 770
// (halmet_story_rings.cpp), the bouncing orbs 720 (halmet_story_orbs.cpp), the leap 730 and
// final form 731 (halmet_story_final.cpp), the moves and entrances 701-709, 725, 726, 795,
// 797 and 798 (halmet_story_moves.cpp).
std::span<const Halmet::Entry> StoryRingActions();
std::span<const Halmet::Entry> StoryOrbActions();
std::span<const Halmet::Entry> StoryFinalActions();
std::span<const Halmet::Entry> StoryMoveActions();
// The story barrage of the final form: rings of spirits 920 while 731 hovers in part 2.
void RunStoryBarrage(Halmet& t);

// The spell cards of the input step (halmet_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (halmet_input.cpp).
std::vector<std::int16_t> InputActions();

}  // namespace halmet
