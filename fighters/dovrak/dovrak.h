#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/dovrak/dovrak_object.h"

// Character id 6. Its one word of its own is the drain timer of spell 608: while it runs the
// fighter heals from the damage it deals and takes more damage itself.
class Dovrak : public FighterModule<Dovrak, DovrakObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 6;
    // The frames the drain of spell 608 lasts once the spell is over.
    static constexpr std::int32_t kDrainFrames = 600;

    using FighterModule::FighterModule;

    // The common reset, the shadow below the feet, the drain over.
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

    // Frames left of the drain of spell 608.
    std::int32_t drainTimer = 0;

  private:
    // The body pivot, the guard effect and the drain's count, also in hit-stop and while
    // frozen.
    void RunFrameDuties() override;
};

namespace dovrak {

// The groups of the action table, each in its own file.
std::span<const Dovrak::Entry> MovementActions();
// The hops 200 and 201, the guard-cancel dash 223, the air dashes 202, 203, 225 and 226 and
// the flight 214 (dovrak_dashes.cpp).
std::span<const Dovrak::Entry> DashActions();
// The A attacks 300-330 (dovrak_normals_a.cpp).
std::span<const Dovrak::Entry> NormalAttackActions();
// The air A attacks 306-309 and 325 (dovrak_normals_air.cpp).
std::span<const Dovrak::Entry> AirAttackActions();
// The B volleys 400-406 (dovrak_normals_b.cpp).
std::span<const Dovrak::Entry> NormalVolleyActions();
// The C shots 410-416 (dovrak_normals_c.cpp).
std::span<const Dovrak::Entry> NormalShotActions();
// The skills by slot (dovrak_skills_slot0.cpp to dovrak_skills_slot3.cpp).
std::span<const Dovrak::Entry> SkillSlot0Actions();
std::span<const Dovrak::Entry> SkillSlot1Actions();
std::span<const Dovrak::Entry> SkillSlot2Actions();
std::span<const Dovrak::Entry> SkillSlot3Actions();
// The spell cards 600-609 and the system cards 695 and 696 (dovrak_spells_*.cpp).
std::span<const Dovrak::Entry> HoverSpellActions();
std::span<const Dovrak::Entry> RushSpellActions();
std::span<const Dovrak::Entry> CardActions();
// The story actions: the declaration 770 and the barrage 730/731 (dovrak_story_actions.cpp),
// the drop 720 and the backflip dash 721 (dovrak_story_chases.cpp), the chain volleys 710 and
// the orb storm 740/741 (dovrak_story_storms.cpp), the entrances 795, 797 and 798
// (dovrak_story_entrances.cpp).
std::span<const Dovrak::Entry> StoryActions();
std::span<const Dovrak::Entry> StoryChaseActions();
std::span<const Dovrak::Entry> StoryStormActions();
std::span<const Dovrak::Entry> StoryEntranceActions();
// The story declaration of 770 and 740: the card declared once (a hit sends the program back
// to its opening; declaring again would restore full health every time).
void DeclareStoryCard(Dovrak& t);
// The set-up of the story actions that start still and unarmed (730, 731, 740): no contact,
// no hit, stopped, the action counters 1 and 2 at 0.
void EnterStoryStill(Dovrak& t);

// The spell cards of the input step (dovrak_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (dovrak_input.cpp).
std::vector<std::int16_t> InputActions();

}  // namespace dovrak
