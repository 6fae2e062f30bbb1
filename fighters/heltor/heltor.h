#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/heltor/heltor_object.h"

// Character id 15. Flight and the back dash leave a drift that the frame applies beside the
// velocity; the third and fourth skills cool down between uses, shown by gauges on the HUD.
class Heltor : public FighterModule<Heltor, HeltorObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 15;

    using FighterModule::FighterModule;

    // Own fields cleared, then the common reset, then the six cooldown gauge pieces.
    void ResetForRound() override;
    void HandleInput() override;
    // The shared CPU program 2.
    void UpdateAI() override;
    // The story program by the front pattern card (heltor_story_ai.cpp).
    void UpdateStoryAI() override;
    // The scenario's character events (heltor_story_events.cpp); true while busy.
    bool OnCharacterEvent(std::uint32_t kind) override;

    // The action table, built from the groups below.
    static const ActionTable& Actions();

    // Heltor's own fields, after CharacterEx's.
    float driftSpeed = 0.0f;
    float driftAngle = 0.0f;  // degrees: 0 forward, 90 up
    std::int8_t driftDirection = 0;
    std::int32_t thirdSkillCooldown = 0;
    std::int32_t fourthSkillCooldown = 0;
    std::int32_t thirdSkillCooldownLength = 0;
    std::int32_t fourthSkillCooldownLength = 0;
    std::uint8_t attackFlag1 = 0;  // a B shot released its bullets
    std::uint8_t attackFlag2 = 0;  // 412 or 416 released its object
    std::uint8_t eventFlag = 0;

  private:
    // Story armour, drift, cooldowns and guard sparks (the drift and cooldowns hold
    // themselves in hit-stop and while frozen).
    void RunFrameDuties() override;
    void ApplyDrift();
    void CountDown();
    void StartGuardSparks();
    void CreateCooldownGauges();
};

namespace heltor {

// The groups of the action table, each in its own file.
std::span<const Heltor::Entry> MovementActions();
// The A attacks 300-330 (heltor_normals_a.cpp).
std::span<const Heltor::Entry> NormalAttackActions();
// The B shots 400-406 (heltor_normals_b.cpp).
std::span<const Heltor::Entry> ShotAttackActions();
// The dash attacks and the C attacks that raise the ring column (heltor_normals_c.cpp).
std::span<const Heltor::Entry> ColumnAttackActions();
// The charge shots 410 and 414 (heltor_normals_charge.cpp).
std::span<const Heltor::Entry> ChargeAttackActions();
// The spell cards and the system cards' actions (heltor_spell_actions.cpp).
std::span<const Heltor::Entry> SpellActions();
// The skills of the first two slots 500-531 (heltor_skills_slot12.cpp).
std::span<const Heltor::Entry> SkillSlot12Actions();
// The skills of the third and fourth slots 540-571 (heltor_skills_slot34.cpp).
std::span<const Heltor::Entry> SkillSlot34Actions();

// The spell cards of the input step (heltor_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (heltor_input.cpp).
std::vector<std::int16_t> InputActions();

}  // namespace heltor
