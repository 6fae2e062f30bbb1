#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/render/texture_handle.h"
#include "fighters/vossel/vossel_object.h"

// Character id 18. A back layer (its own picture, drifting) shows inside its silhouette
// unless the text settings' limit is on; a companion orb 990 follows it through every round.
class Vossel : public FighterModule<Vossel, VosselObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 18;

    explicit Vossel(const PlayerSettings& settings);
    ~Vossel() override;
    Vossel(const Vossel&) = delete;
    Vossel& operator=(const Vossel&) = delete;

    // The common reset, its own words to 0, then the companion orb 990 at frame point 1.
    void ResetForRound() override;
    void HandleInput() override;
    // The shared CPU program 2.
    void UpdateAI() override;
    // The story opponent's program by its front pattern card (vossel_story_ai.cpp).
    void UpdateStoryAI() override;
    // The scenario's events: false when done, true while the script should wait
    // (vossel_story_events.cpp).
    bool OnCharacterEvent(std::uint32_t kind) override;
    // The back layer drawn through the sprite's keyed passes after the colour mode's own.
    void ApplyColorMode() override;
    TextureHandle KeyedPicture() const override { return limitFlag ? 0 : backTexture; }

    // The action table, built from the groups below.
    static const ActionTable& Actions();
    // Every action starts held inside the stage's walls; the rushes let go of them.
    void EnterAction() override;

    // The back layer's rectangle on the drawing plane (y down) for the frame shown: it
    // drifts by the scroll along both axes.
    struct BackRect {
        float x, y, width, height;
    };
    BackRect BackLayerRect() const;

    // 1 when the text settings' limit is on: no back layer. Set once, by the constructor.
    std::uint8_t limitFlag = 0;
    TextureHandle backTexture = 0;
    // 0 to 255: how far the back layer has drifted.
    float backScroll = 0.0f;
    // Set when an orb volley lets its held orb go (the orb fires on it).
    std::uint8_t releaseSignal = 0;
    // Frames left of the sun aura 616's after-effect (no guard meanwhile).
    std::int32_t sunAuraTimer = 0;
    // 0-255: a yellow glow added over the fighter (the aura of 614 charging it).
    std::int32_t glowLevel = 0;

  private:
    // The drift of the back layer, the glow, the sun aura's after-effect and the guard spark:
    // also in hit-stop and while frozen.
    void RunFrameDuties() override;
    void ApplyGlow();
    void RunSunAuraTimer();
};

namespace vossel {

// The groups of the action table, each in its own file.
// Movement 0-226 on the kit's numbers (vossel_movement.cpp).
std::span<const Vossel::Entry> MovementActions();
// The A attacks on the ground 300-305, 320-322 and 330 (vossel_normals_a.cpp) and in the
// air 306-309 (vossel_normals_air.cpp).
std::span<const Vossel::Entry> NormalAttackActions();
std::span<const Vossel::Entry> AirAttackActions();
// The orb volleys and big orbs 400-406 and the dash attacks 408 and 418
// (vossel_normals_b.cpp); the spread shots and lasers 410-416 (vossel_normals_c.cpp).
std::span<const Vossel::Entry> OrbAttackActions();
std::span<const Vossel::Entry> ShotAttackActions();
// The skills: the orbiting suns 500/501 (vossel_skills_slot0.cpp), the sky beam 520-523
// (vossel_skills_slot1.cpp), the rising orb 540-543, the second orb 545/546 and the fan
// 550-553 (vossel_skills_slot2.cpp), the flight 560-563, the flare burst 565-568 and the
// mark 570-573 (vossel_skills_slot3.cpp).
std::span<const Vossel::Entry> SkillSlot0Actions();
std::span<const Vossel::Entry> SkillSlot1Actions();
std::span<const Vossel::Entry> SkillSlot2Actions();
std::span<const Vossel::Entry> SkillSlot3Actions();
// The burning rush 505/506 (vossel_skills_rush.cpp), the command grab 510
// (vossel_skills_grab.cpp), the flame pillar 525/526 and the dash 530/531
// (vossel_skills_pillar_dash.cpp).
std::span<const Vossel::Entry> SkillRushActions();
std::span<const Vossel::Entry> SkillGrabActions();
std::span<const Vossel::Entry> SkillPillarDashActions();
// The spell cards built so far (vossel_spells.cpp).
std::span<const Vossel::Entry> SpellActions();
// The sun 600/650 (vossel_spells_sun.cpp).
std::span<const Vossel::Entry> SpellSunActions();
// The beams 601 and 602 (vossel_spells_beam.cpp).
std::span<const Vossel::Entry> SpellBeamActions();
// The small sun 603/653 (vossel_spells_small_sun.cpp).
std::span<const Vossel::Entry> SpellSmallSunActions();
// The fireball 605/655 (vossel_spells_fireball.cpp); the gathering ball 606 and the runner
// 607 (vossel_spells_ground.cpp).
std::span<const Vossel::Entry> SpellFireballActions();
std::span<const Vossel::Entry> SpellGroundActions();
// The flame dash 608 and the diving spin 609/659 (vossel_spells_dash.cpp); the charge 610
// (vossel_spells_charge.cpp); the sun shield 611 and the sun aura 616
// (vossel_spells_shield.cpp).
std::span<const Vossel::Entry> SpellDashActions();
std::span<const Vossel::Entry> SpellChargeActions();
std::span<const Vossel::Entry> SpellShieldActions();
// The great sun 612/662 (vossel_spells_great_sun.cpp); the gathering aura 614
// (vossel_spells_aura.cpp); the sun shield 611 and the sun aura 616 are in
// vossel_spells_shield.cpp.
std::span<const Vossel::Entry> SpellGreatSunActions();
std::span<const Vossel::Entry> SpellAuraActions();
// The hovering sun 613 (vossel_spells_hover.cpp).
std::span<const Vossel::Entry> SpellHoverActions();
// The frames of the system cards' actions 695 and 696 (vossel_card_actions.cpp).
std::span<const Vossel::Entry> CardActions();

// The spell cards of the input step (vossel_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (vossel_input.cpp).
std::vector<std::int16_t> InputActions();

}  // namespace vossel
