#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/pirrel/pirrel_object.h"

// Character id 10. A shooter that fades: its sprite's alpha is an alpha level (which climbs
// back to full) times a visibility factor that stealth pulls down; mirror images copy its
// frame in front of and behind it and fire its shots too; an aura scales its attack and
// defence.
class Pirrel : public FighterModule<Pirrel, PirrelObject> {
  public:
    static constexpr std::uint32_t kCharacterId = 10;

    using FighterModule::FighterModule;

    // The shadow below the feet, every own field to its round value, then the common reset.
    void ResetForRound() override;
    void HandleInput() override;
    // The shared CPU program 1.
    void UpdateAI() override;
    // The story opponent's pattern scripts (pirrel_story_ai.cpp).
    void UpdateStoryAI() override;
    // The scenario's events: false when done, true while the script should wait.
    bool OnCharacterEvent(std::uint32_t kind) override;

    // The action table, built from the groups below.
    static const ActionTable& Actions();

    // Fully visible at once: a hit shows the fighter whatever stealth was running.
    void ResetAlpha();

    // The target opacity 0-255, climbing back by 20 a frame.
    std::int16_t alphaLevel = 255;
    // 0.0-1.0: the sprite's alpha is the alpha level times this.
    float visibility = 1.0f;
    // Frames of stealth and of mirror images kept alive by objects (set to 3 while they hold).
    std::int16_t stealthHold = 0;
    std::int16_t mirrorHold = 0;
    // Half the angle of the beam fans, in degrees.
    float spreadAngle = 0.0f;
    // 0-4, raised by the aura spell; the frames since it became non-zero.
    std::int32_t auraLevel = 0;
    std::int32_t auraTicks = 0;
    // The mirror images made in this mirror period: 1 the one in front, 2 also the one behind.
    std::int16_t mirrorCount = 0;
    float mirrorOffset = 200.0f;
    // Frames left of the mirror spell's images and of the stealth spell.
    std::int16_t mirrorTimer = 0;
    std::int16_t stealthTimer = 0;
    // Set by the air orbiter skills, cleared on landing: no second one before it.
    std::uint8_t airSkillLock = 0;

  private:
    // The display, the mirror images, stealth, the guard effects and the aura: before the
    // hold test, so also in hit-stop and while frozen.
    void RunFrameDuties() override;
    void UpdateMirrorImages();
    void UpdateStealth();
    void StartGuardEffects();
    void UpdateAura();
    void SpawnMirrorImage(float offset);
    // Not holding the opponent still (the own timers only count then).
    bool Unfrozen() const { return freezeTimer == 0; }
};

namespace pirrel {

// The groups of the action table, each in its own file.
// Movement 0-226 (pirrel_movement.cpp).
std::span<const Pirrel::Entry> MovementActions();
// The hit reactions whose set-up shows the fighter at once (pirrel_hit_reactions.cpp).
std::span<const Pirrel::Entry> HitReactionActions();
// The A attacks 300-330 (pirrel_normals_a.cpp).
std::span<const Pirrel::Entry> NormalStrikeActions();
// The B volleys 400-406 and the dash B 408, 409 (pirrel_normals_b.cpp).
std::span<const Pirrel::Entry> NormalVolleyActions();
// The C shots 410-416, the burst 412 and the dash C 418 (pirrel_normals_c.cpp).
std::span<const Pirrel::Entry> NormalShotActions();

// The slot 0 skills 500-511 (pirrel_skills_slot0.cpp).
std::span<const Pirrel::Entry> SkillSlot0Actions();
// The slot 1 skills 520-533 (pirrel_skills_slot1.cpp).
std::span<const Pirrel::Entry> SkillSlot1Actions();
// The slot 2 skills 540-551 (pirrel_skills_slot2.cpp).
std::span<const Pirrel::Entry> SkillSlot2Actions();
// The slot 3 skills 560-573 (pirrel_skills_slot3.cpp).
std::span<const Pirrel::Entry> SkillSlot3Actions();
// The spell card 600 and its air form 650, the card actions 695 and 696 (pirrel_spells.cpp).
std::span<const Pirrel::Entry> SpellActions();

// The spell cards 602-611, 652 and 655 (pirrel_spells_cards.cpp).
std::span<const Pirrel::Entry> SpellCardActions();
// The story moves 700-709 and the scripted moves 795, 797 and 798 (pirrel_story_moves.cpp).
std::span<const Pirrel::Entry> StoryMoveActions();
// The spell cards of the input step (pirrel_input.cpp).
std::span<const fighter_kit::SpellCardRow> SpellCards();
// The actions the input step can start (pirrel_input.cpp).
std::vector<std::int16_t> InputActions();

// Where the guard effects 998 stand by guard stance, two of them.
inline constexpr GuardSparkPlacement kGuardEffectPlacement = {.standing = {20.0f, 130.0f},
                                                              .crouching = {30.0f, 80.0f},
                                                              .air = {30.0f, 150.0f},
                                                              .count = 2,
                                                              .spacing = 40.0f};

}  // namespace pirrel
