#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/nebbit/nebbit_object.h"

// Character id 13. Its own words: the story opponent's timed patterns, the movement cover of
// spell 607 (strike invulnerability while moving), the counter stance of spell 608 (a card
// spent while guarding strikes back) and the scene actions' fade and background offset.
class Nebbit : public FighterModule<Nebbit, NebbitObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 13;

    explicit Nebbit(const PlayerSettings& settings);

    // Its own words to 0, then the common reset.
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

    // The story opponent's timed patterns.
    std::int32_t patternClock = 0;
    std::int32_t scatterCount = 0;
    std::int32_t scatterClock = 0;
    // Frames left of the movement cover (spell 607) and of the counter stance (spell 608).
    std::int16_t movementCoverTimer = 0;
    std::int16_t counterStanceTimer = 0;
    // The scene actions' fade level (0-255) and background offset.
    std::int16_t storyFadeLevel = 0;
    float storyBackgroundOffset = 0.0f;
    // Set by the backdrop drop (781) so that the scene's layers (995) fade out; a word of the
    // module's, which the round reset clears.
    std::int16_t& objectFadeOut() { return moduleCounters[0]; }

  private:
    // The body pivot, both timers, the stance's glow and the guard flash, also in hit-stop
    // and while frozen.
    void RunFrameDuties() override;
};

namespace nebbit {

// The groups of the action table, each in its own file.
// Movement 0-226 on the kit's numbers, with the cover and the eight-part flight
// (nebbit_movement.cpp).
std::span<const Nebbit::Entry> MovementActions();
std::span<const Nebbit::Entry> OwnMovementActions();
// The A attacks 300-330 (nebbit_normals_a.cpp), the air A attacks 306-310
// (nebbit_normals_air.cpp), the B shots and dash attacks 400-409 (nebbit_normals_b.cpp) and
// the C shots 410-418 (nebbit_normals_c.cpp).
std::span<const Nebbit::Entry> NormalAttackActions();
std::span<const Nebbit::Entry> AirAttackActions();
std::span<const Nebbit::Entry> NormalShotBActions();
std::span<const Nebbit::Entry> NormalShotCActions();

// The skills of slot 0: the rush 500/501, the body attack 505/506 and the slide 510/511
// (nebbit_skills_slot0.cpp); of slot 1: the stance strike 520/521, the skipping shot
// 525-528 and the grab 530/531 (nebbit_skills_slot1.cpp).
std::span<const Nebbit::Entry> SkillSlot0Actions();
std::span<const Nebbit::Entry> SkillSlot1Actions();
// The skills of slot 2: the strike from above 540/541, the falling strike 545/546, its
// follow-up 547 and the steerable beam 550/551 (nebbit_skills_slot2.cpp).
std::span<const Nebbit::Entry> SkillSlot2Actions();
// The skills of slot 3: the charged shot 560-563, the homing volleys 565-568 and the
// spinning bar 570-573 (nebbit_skills_slot3.cpp).
std::span<const Nebbit::Entry> SkillSlot3Actions();
// Action 599, a row of bursts (nebbit_skill_row.cpp).
std::span<const Nebbit::Entry> RowActions();
// The spell cards 600-606, 611, 650 and 661 and the card actions 695 and 696
// (nebbit_spells.cpp); the spells 607-610 and 660 that leave something running
// (nebbit_spells_stance.cpp).
std::span<const Nebbit::Entry> SpellActions();
std::span<const Nebbit::Entry> StanceSpellActions();

// The story actions: the declarations 740 and 770, the beam 710, the strikes 720 and the
// homing flight 730 (nebbit_story_actions.cpp).
std::span<const Nebbit::Entry> StoryActions();
// The scene moves: the drop-in 795 and the throws across the stage 797/798
// (nebbit_scene_moves.cpp).
std::span<const Nebbit::Entry> SceneMoves();
// The scene actions: the circling descent 780 and the backdrop drop 781
// (nebbit_scene_actions.cpp).
std::span<const Nebbit::Entry> SceneActions();

// The spell cards of the input step (nebbit_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (nebbit_input.cpp).
std::vector<std::int16_t> InputActions();
// The counter stance's answer to the card button while guarding (nebbit_input.cpp).
bool TryCounterStance(CharacterEx& t);

}  // namespace nebbit
