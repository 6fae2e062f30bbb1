#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/wirrac/wirrac_object.h"

// Character id 14. Its own words: the tether of skill family 525 (whose follow-ups exist only
// while it runs), the armour state of spell 606 and the air skill spent by the 570 family.
class Wirrac : public FighterModule<Wirrac, WirracObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 14;

    explicit Wirrac(const PlayerSettings& settings);

    // Its own words to 0, then the common reset.
    void ResetForRound() override;
    void HandleInput() override;
    // The shared CPU program 1.
    void UpdateAI() override;
    // The story opponent's program: the patterns 0-19, and the cards 248-255 that hand it to
    // the CPU program (wirrac_story_ai.cpp).
    void UpdateStoryAI() override;
    // The scenario's events: false when done, true while the script should wait.
    bool OnCharacterEvent(std::uint32_t kind) override;

    // The action table, built from the groups below.
    static const ActionTable& Actions();

    // The tether of skill 525: frames left, this frame's signal to its object and the pull
    // its object and the skill build up.
    std::int16_t tetherTimer = 0;
    std::int16_t tetherSignal = 0;
    std::int32_t tetherCounter = 0;
    // Frames left of the armour state of spell 606.
    std::int32_t armourStateTimer = 0;
    // Set by an air skill of the 570 family until the fighter is back on the floor.
    std::uint8_t airSkillSpent = 0;

    // The story fight's stage: the raised height of each of the eight 160-wide floor
    // segments, and whether their objects stand.
    static constexpr int kFloorSegments = 8;
    std::array<float, kFloorSegments> segmentHeights{};
    std::uint8_t floorSegmentsUp = 0;
    // The twelve anchor slots: where each anchor 920 hovers, (-1, -1) once it ended, (0, 0)
    // while not yet taken this round; the slot the next falling piece's anchor takes.
    static constexpr int kAnchorSlots = 12;
    std::array<float, kAnchorSlots> anchorSlotX{};
    std::array<float, kAnchorSlots> anchorSlotY{};
    float nextAnchorSlot = 0.0f;
    // How far the story fight has lifted the stage background.
    float backgroundLift = 0.0f;
    // The busy ticks the falling-piece pattern counts.
    std::int32_t storyAiCounter = 0;
    // The final battle's defeat: 1 once the marker 997 flies, 2 once it landed.
    std::int16_t storyDefeatStage = 0;

  private:
    // The body pivot, the tether and armour timers, the air skill and the guard flash, also
    // in hit-stop and while frozen.
    void RunFrameDuties() override;
};

namespace wirrac {

// The groups of the action table, each in its own file.
// Movement 0-226 on the kit's numbers (wirrac_movement.cpp).
std::span<const Wirrac::Entry> MovementActions();
// The ground A attacks 300-305, 320-322 and 330 (wirrac_normals_a.cpp), the air A attacks
// 306-310 (wirrac_normals_air.cpp), the B bullets and dash attacks 400-409
// (wirrac_normals_b.cpp) and the C ring bullets 410-418 (wirrac_normals_c.cpp).
std::span<const Wirrac::Entry> NormalAttackActions();
std::span<const Wirrac::Entry> AirAttackActions();
std::span<const Wirrac::Entry> BulletAttackActions();
std::span<const Wirrac::Entry> RingAttackActions();

// The skills of slot 0: the ground wave 500-503 and the rubble 505 / 506
// (wirrac_skills_slot0.cpp), the thrown blade 510 / 511 and its catch 514
// (wirrac_skills_blade.cpp).
std::span<const Wirrac::Entry> SkillSlot0Actions();
std::span<const Wirrac::Entry> BladeSkillActions();
// The skills of slot 1: the falling stones 520-523, the tethered anchors 525-529 and the
// planted block 530 / 531 (wirrac_skills_slot1.cpp).
std::span<const Wirrac::Entry> SkillSlot1Actions();
// The skills of slot 2: the beam emitter 540-543, the closing jaws 545-548 and the sweeping
// wave 550 / 551 (wirrac_skills_slot2.cpp).
std::span<const Wirrac::Entry> SkillSlot2Actions();
// The skills of slot 3: the charging dash 560 / 561, the repeatable strike 565 / 566 and the
// rising burst 570-573 (wirrac_skills_slot3.cpp).
std::span<const Wirrac::Entry> SkillSlot3Actions();
// The air strike 567 and the stepping volley 599, which nothing of this module starts
// (wirrac_skills_unstarted.cpp).
std::span<const Wirrac::Entry> UnstartedSkillActions();
// The spell cards: the long waves 600, the ground shock 603, the armour 606 and the card
// actions 695 and 696 (wirrac_spells.cpp); the grab 601 (wirrac_spells_grab.cpp); the rising
// column 602 and the crushing fall 605 (wirrac_spells_leaps.cpp); the great beam 604 and the
// turret beam 607 / 657 (wirrac_spells_beams.cpp); the looping strikes 608 and the orb stream
// 609 / 659 (wirrac_spells_streams.cpp).
std::span<const Wirrac::Entry> SpellActions();
std::span<const Wirrac::Entry> GrabSpellActions();
std::span<const Wirrac::Entry> LeapSpellActions();
std::span<const Wirrac::Entry> BeamSpellActions();
std::span<const Wirrac::Entry> StreamSpellActions();

// The spell cards of the input step (wirrac_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (wirrac_input.cpp).
std::vector<std::int16_t> InputActions();

}  // namespace wirrac
