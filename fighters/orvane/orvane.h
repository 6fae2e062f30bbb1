#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/orvane/orvane_object.h"

// Character id 8. It lays gaps between two points, stores up to three warp marks, keeps a
// barrier's stock of shots, and plays its own airborne hit reactions so that being hit
// leaves a hit effect behind it.
class Orvane : public FighterModule<Orvane, OrvaneObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 8;

    using FighterModule::FighterModule;

    // The common reset, the shadow below the feet, then every own field 0.
    void ResetForRound() override;
    void HandleInput() override;
    // The shared CPU program 1.
    void UpdateAI() override;
    // The story opponent's program, chosen by the front pattern card (orvane_story_ai.cpp).
    void UpdateStoryAI() override;
    // The scenario's events: false when done, true while the script should wait.
    bool OnCharacterEvent(std::uint32_t kind) override;

    // The action table, built from the groups below.
    static const ActionTable& Actions();

    // 1 while the hit effect 999 of a hit state lives (one at a time).
    std::int16_t hitEffectActive = 0;
    // Shots the barrier 820 has gathered, 0 to 13.
    std::int16_t storedShotCount = 0;
    // The two ends of the line the objects 821 lay, and how many are placed (0 to 2).
    float gapPointX[2] = {};
    float gapPointY[2] = {};
    std::int16_t gapPointCount = 0;
    // The story opponent's counters.
    std::int16_t storyTimerA = 0;
    std::int16_t storyTimerB = 0;
    std::int16_t storyTimerC = 0;
    std::int16_t storyTimerD = 0;
    std::int16_t storyCountE = 0;
    // The warp marks stored by 570 and 572, oldest first (0 to 3).
    std::int16_t warpMarkCount = 0;
    float warpMarkX[3] = {};
    float warpMarkY[3] = {};
    std::int16_t storyCountF = 0;

  private:
    // The pivot, the marks dropped on a knock-out, the position flags in hit stun and the
    // guard effect, also in hit-stop and while frozen.
    void RunFrameDuties() override;
    void StartGuardEffect();
};

namespace orvane {

// The groups of the action table, each in its own file.
// Movement 0-226 (orvane_movement.cpp) and the rolls and back dash (orvane_rolls.cpp).
std::span<const Orvane::Entry> MovementActions();
std::span<const Orvane::Entry> RollAndBackDashActions();
// The framework's per-frame program of movement action `id` with Orvane's numbers.
void RunKitMovement(Orvane& t, std::int16_t id);
// The airborne hit reactions 70-78, 88, 89 and 145 (orvane_hit_reactions.cpp).
std::span<const Orvane::Entry> HitReactionActions();
// The A attacks 300-330 (orvane_normals_a.cpp).
std::span<const Orvane::Entry> NormalAttackActions();
// The B bullets 400-406 and the dash B 408 (orvane_normals_b.cpp).
std::span<const Orvane::Entry> NormalBulletActions();
// The C shots 410-416 and the dash C 418 (orvane_normals_c.cpp).
std::span<const Orvane::Entry> NormalShotActions();
// The skills by slot (orvane_skills_slot0.cpp to orvane_skills_slot3.cpp).
std::span<const Orvane::Entry> SkillSlot0Actions();
std::span<const Orvane::Entry> SkillSlot1Actions();
std::span<const Orvane::Entry> SkillSlot2Actions();
std::span<const Orvane::Entry> SkillSlot3Actions();
// The spell cards 600-605 and 615 and the card actions 695 and 696 (orvane_spells.cpp).
std::span<const Orvane::Entry> SpellActions();
// The spell cards 606-608 and 656-658 (orvane_spells_rain.cpp).
std::span<const Orvane::Entry> RainSpellActions();

// The spell cards of the input step (orvane_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (orvane_input.cpp).
std::vector<std::int16_t> InputActions();

// Where the guard effect 998 stands by guard stance, two of them.
inline constexpr GuardSparkPlacement kGuardEffectPlacement = {
    .standing = {80.0f, 130.0f}, .crouching = {60.0f, 80.0f}, .air = {75.0f, 140.0f}, .count = 2};

}  // namespace orvane
