#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/vindra/vindra_object.h"

// Character id 2. Its spells stop, slow or hold the opponent through four timers its frame
// counts down, and its skill 510 sends blades circling it that its attacks launch.
class Vindra : public FighterModule<Vindra, VindraObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 2;

    using FighterModule::FighterModule;

    // The common reset, then the shadow and the module's own state.
    void ResetForRound() override;
    void HandleInput() override;
    // The shared CPU program 1.
    void UpdateAI() override;
    // The story program: the front pattern card picks the story actions it starts
    // (vindra_story_ai.cpp).
    void UpdateStoryAI() override;
    // The scenario's events: placements, entrances, camera locks and waits
    // (vindra_story_events.cpp).
    bool OnCharacterEvent(std::uint32_t kind) override;

    // The action table, built from the groups below.
    static const ActionTable& Actions();

    // Frames left of the full time stop: the opponent frozen and grey, Vindra at full
    // spirit, untouchable by strikes and shots, gaining no card gauge. (The framework's own
    // `timeStopTimer` is the system card's stop.)
    std::int16_t vindraTimeStopTimer = 0;
    // Frames left of the opponent's slow-down: it stands still on every other frame.
    std::int16_t slowTimer = 0;
    // Frames left in which the opponent's hit-stop is held at 2 and it is drawn grey.
    std::int16_t holdTimer = 0;
    // Frames left in which Vindra's hits add no limit and prorate less.
    std::int16_t comboBoostTimer = 0;
    // The objects 820 still circling Vindra.
    std::int16_t orbitCount = 0;
    // Set by the attacks that launch a circling object; the one whose turn it is takes it.
    std::uint8_t orbitLaunchRequest = 0;

  private:
    // Pivot, guard spark and the four timers, also in hit-stop and while frozen.
    void RunFrameDuties() override;
    void RunSlow();
    void RunTimeStop();
    void RunHold();
    void RunComboBoost();
    // Either fighter at 0 health or below.
    bool SomeoneDown() const;
};

namespace vindra {

// The groups of the action table, each in its own file.
std::span<const Vindra::Entry> MovementActions();
// The A attacks 300-309, 320-322, 330 (vindra_normals_a.cpp).
std::span<const Vindra::Entry> NormalAActions();
// The B attacks: the volleys 400-406 and the dash B 408 (vindra_normals_b.cpp).
std::span<const Vindra::Entry> NormalBActions();
// The C attacks 410-418 (vindra_normals_c.cpp).
std::span<const Vindra::Entry> NormalCActions();
// The skills of slot 0 built so far: the rising spin 500-503, the circling blades 510 and
// their launch 511 (vindra_skills_slot0.cpp).
std::span<const Vindra::Entry> SkillSlot0Actions();
// The skills of slot 1 built so far: the volleys 520, 521 and the burst knife 530, 531
// (vindra_skills_slot1.cpp).
std::span<const Vindra::Entry> SkillSlot1Actions();
// The skills of slots 2 and 3 built so far: the knife fan 540-543, the knife curtain
// 545-548, the curving knives 550-553, the passing jump 560-563, the counter stance 565-568 and the
// dashes 570, 571 (vindra_skills_slot23.cpp).
std::span<const Vindra::Entry> SkillSlot23Actions();
// The spells built so far (601, 602, 604, 605, 606, 656, 607, 608, 610, 611) and the system cards
// 695 and 696 (vindra_spells.cpp).
std::span<const Vindra::Entry> SpellActions();
// The blade spells 600, 603 (653 in the air), 609 and 612 (vindra_spells_blades.cpp).
std::span<const Vindra::Entry> SpellBladeActions();

// The actions no input starts, run when a caller sets their id: the air dash slash 310, the
// air drop 409, the set-ups 504, 572, 573 and the line of bursts 599
// (vindra_unstarted_actions.cpp).
std::span<const Vindra::Entry> UnstartedActions();

// The spell cards of the input step (vindra_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (vindra_input.cpp).
std::vector<std::int16_t> InputActions();

}  // namespace vindra
