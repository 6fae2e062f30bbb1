#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/gorra/gorra_object.h"

namespace shared_ai {
class SharedAi1Steps;
}

// Character id 11. Its own words: the orbs its slot 3 objects gathered, and the frames left
// of the aura and of the push field its spells start. The round reset sets them.
class Gorra : public FighterModule<Gorra, GorraObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 11;

    using FighterModule::FighterModule;

    // The shadow below the feet, the orbs and the aura cleared, the common reset, then the
    // push field cleared.
    void ResetForRound() override;
    void HandleInput() override;
    // The shared CPU program 1 with Gorra's two long-range steps.
    void UpdateAI() override;
    // The story program: the front pattern card's loop (gorra_story.cpp).
    void UpdateStoryAI() override;
    // The scenario's events: false when done, true while the script should wait.
    bool OnCharacterEvent(std::uint32_t kind) override;

    // The action table, built from the groups below.
    static const ActionTable& Actions();

    // Orbs gathered by the rising orbs, 0 to 20.
    std::int16_t orbCount = 0;
    // Frames left of the aura (twice the walk, no card gauge) and of the push field (no
    // card gauge).
    std::int16_t auraTimer = 0;
    std::int16_t pushTimer = 0;

  private:
    // Body pivot, guard flash and both timers, also in hit-stop and while frozen.
    void RunFrameDuties() override;
};

namespace gorra {

// The groups of the action table, each in its own file.
// Standing to the guard cancels, over the kit's programs (gorra_movement.cpp).
std::span<const Gorra::Entry> MovementActions();
// The A attacks 300-330 (gorra_normals_a.cpp).
std::span<const Gorra::Entry> StrikeActions();
// The rushing strikes 302, 304 and 310 (gorra_normals_rush.cpp).
std::span<const Gorra::Entry> RushActions();
// The B and C shots 400-418 (gorra_normals_shots.cpp) and the dash attacks 408, 418
// (gorra_normals_dash.cpp).
std::span<const Gorra::Entry> ShotActions();
std::span<const Gorra::Entry> DashAttackActions();
// The skills by slot (gorra_skills_slot0.cpp, gorra_skills_slot1.cpp with the turning
// rush of gorra_skills_redirect.cpp, gorra_skills_slot3.cpp).
std::span<const Gorra::Entry> SkillSlot0Actions();
std::span<const Gorra::Entry> SkillSlot1Actions();
std::span<const Gorra::Entry> TurningRushActions();
// Slot 2: the hover and dives (gorra_skills_slot2.cpp), the leap and its follow-ups
// (gorra_skills_leap.cpp).
std::span<const Gorra::Entry> SkillSlot2Actions();
std::span<const Gorra::Entry> LeapActions();
std::span<const Gorra::Entry> SkillSlot3Actions();
// The spells: 600-605 on the ground (gorra_spells_ground.cpp), the auras 607, 611 and
// their air forms (gorra_spells_auras.cpp), the barrage 608 / 658
// (gorra_spells_barrage.cpp) and the rush 612 / 662 (gorra_spells_rush.cpp).
std::span<const Gorra::Entry> GroundSpellActions();
std::span<const Gorra::Entry> AuraSpellActions();
std::span<const Gorra::Entry> BarrageSpellActions();
std::span<const Gorra::Entry> RushSpellActions();
// The air-only spell 603 (gorra_spells_air.cpp).
std::span<const Gorra::Entry> AirSpellActions();
// The lunge and its barrage of streaks 606 (gorra_spells_lunge.cpp).
std::span<const Gorra::Entry> LungeSpellActions();
// The story opponent's declaration 770, volleys 720 / 721 and walker 730
// (gorra_story_volleys.cpp).
std::span<const Gorra::Entry> StoryVolleyActions();
// The carried dash 710 (gorra_story_carrier.cpp) and the barrage 740
// (gorra_story_barrage.cpp).
std::span<const Gorra::Entry> StoryCarrierActions();
std::span<const Gorra::Entry> StoryBarrageActions();
// The scenes' turn and burst 791, drop-in 795 and dives 797 / 798 (gorra_scene_actions.cpp).
std::span<const Gorra::Entry> SceneActions();

// The spell cards of the input step (gorra_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (gorra_input.cpp).
std::vector<std::int16_t> InputActions();

// Its two long-range steps in the shared CPU program 1 (gorra_cpu.cpp).
const shared_ai::SharedAi1Steps& CpuSteps();

}  // namespace gorra
