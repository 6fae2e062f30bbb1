#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/jaspet/jaspet_object.h"

// Character id 17. Its one word of its own is the power timer: the power-up skill and the
// power spell make the next opening hits counter hits with more damage while it runs.
class Jaspet : public FighterModule<Jaspet, JaspetObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 17;

    using FighterModule::FighterModule;

    // The power timer cleared, the shadow below the feet, then the common reset.
    void ResetForRound() override;
    void HandleInput() override;
    // The shared CPU program 2.
    void UpdateAI() override;
    // The story opponent's program: the front pattern card's actions.
    void UpdateStoryAI() override;
    // The scenario's events: false when done, true while the script should wait.
    bool OnCharacterEvent(std::uint32_t kind) override;

    // The action table, built from the groups below.
    static const ActionTable& Actions();

    // Frames left of the power-up.
    std::int32_t powerTimer = 0;
    // Frames of the story dash's run, as the story program chose them.
    float storyDashLength = 0.0f;

  private:
    // Story armour, guard spark and power-up, also in hit-stop and while frozen.
    void RunFrameDuties() override;
    void StepPowerUp();
};

namespace jaspet {

// The groups of the action table, each in its own file.
std::span<const Jaspet::Entry> MovementActions();
// The A attacks 300-330 (jaspet_normals_a.cpp).
std::span<const Jaspet::Entry> NormalAttackActions();
// The B attacks 400-408 (jaspet_normals_b.cpp).
std::span<const Jaspet::Entry> NormalShotActions();
// The C attacks 410-418 (jaspet_normals_c.cpp).
std::span<const Jaspet::Entry> NormalOrbActions();
// The skills of slot 1, 500-513 (jaspet_skills_slot1.cpp).
std::span<const Jaspet::Entry> SkillSlot1Actions();
// The skills of slot 2, 520-531 (jaspet_skills_slot2.cpp).
std::span<const Jaspet::Entry> SkillSlot2Actions();
// The skills of slot 3, 540-551 (jaspet_skills_slot3.cpp).
std::span<const Jaspet::Entry> SkillSlot3Actions();
// The skills of slot 4, 560-573 (jaspet_skills_slot4.cpp).
std::span<const Jaspet::Entry> SkillSlot4Actions();
// The spells 600, 601 and 611 (jaspet_spells_auras.cpp).
std::span<const Jaspet::Entry> AuraSpellActions();
// The spells 604, 605 and 608 (jaspet_spells_blooms.cpp).
std::span<const Jaspet::Entry> BloomSpellActions();
// The system cards' 695 and 696 (jaspet_system_cards.cpp).
std::span<const Jaspet::Entry> SystemCardActions();
// The spells 602, 603 and 606 (jaspet_spells_charges.cpp).
std::span<const Jaspet::Entry> ChargeSpellActions();
// The spells 607 and 609 (jaspet_spells_rushes.cpp).
std::span<const Jaspet::Entry> RushSpellActions();

// The story attacks 707-721 (jaspet_story_actions.cpp).
std::span<const Jaspet::Entry> StoryAttackActions();
// The phase start 770 and the scene actions 788-798 (jaspet_story_scenes.cpp).
std::span<const Jaspet::Entry> StorySceneActions();

// The spell cards of the input step (jaspet_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (jaspet_input.cpp).
std::vector<std::int16_t> InputActions();

}  // namespace jaspet
