#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/zandow/zandow_object.h"

// Character id 12. Its one word of its own is the follow-up window: while it runs, the
// objects that check it spawn extra copies of themselves.
class Zandow : public FighterModule<Zandow, ZandowObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 12;

    using FighterModule::FighterModule;

    // The common reset, the shadow below the feet, the follow-up window closed.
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

    // Frames left in which the objects that check it spawn follow-up copies.
    std::int32_t followUpWindow = 0;

  private:
    // The body pivot and the follow-up window's count, also in hit-stop and while frozen.
    void RunFrameDuties() override;
};

namespace zandow {

// The groups of the action table, each in its own file.
std::span<const Zandow::Entry> MovementActions();
// The A attacks 300-330 (zandow_normals_a.cpp).
std::span<const Zandow::Entry> NormalAttackActions();
// The held forward and down-forward A 302 and 304 (zandow_normals_ring.cpp).
std::span<const Zandow::Entry> RingAttackActions();
// The far A's program, which the system card's dash 696 plays too.
void UpdateFarStrike(Zandow& t);
// The B streams 400-406 (zandow_normals_b.cpp).
std::span<const Zandow::Entry> NormalShotActions();
// The C shots and volleys 410-416 (zandow_normals_c.cpp).
std::span<const Zandow::Entry> NormalVolleyActions();
// The skills by slot (zandow_skills_slot0.cpp to zandow_skills_slot3.cpp).
std::span<const Zandow::Entry> SkillSlot0Actions();
std::span<const Zandow::Entry> SkillSlot1Actions();
std::span<const Zandow::Entry> SkillSlot2Actions();
std::span<const Zandow::Entry> SkillSlot3Actions();
// The spell cards 600, 601, 603 and 604 (zandow_spells_body.cpp), and 602, 605-607, 611,
// the entries of 612, 613 and 615 and the system cards 695 and 696 (zandow_spells_shots.cpp).
std::span<const Zandow::Entry> BodySpellActions();
std::span<const Zandow::Entry> ShotSpellActions();
// The body attacks 408, 409 and 418 (zandow_normals_dash.cpp).
std::span<const Zandow::Entry> DashAttackActions();

// The spell cards of the input step (zandow_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (zandow_input.cpp).
std::vector<std::int16_t> InputActions();

}  // namespace zandow
