// Grubbar's skills of cards 101, 105, 102 and 106: the five sweeping beams 815 with their core
// (also in the air), the spreading wave 816, the closing ring of six pieces 820 (held in place
// by B, drifting ahead by C) and the steered star 821, kept alive while its button is held.
// Each counts as connected from the frame its objects appear.
#include "battle/fighter_kit/action_steps.h"
#include "battle/fighter_kit/skill_frame.h"
#include "engine/core/cos_table.h"
#include "fighters/grubbar/grubbar_attack_steps.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_skill_steps.h"

namespace {
namespace grubbar_skills_beams_local {

using namespace fighter_kit;
using namespace grubbar;

constexpr int kStarCard = 6;
constexpr int kBeamLandingFrom = 0;
constexpr int kSoundBeam = 12;
constexpr int kSoundRing = 13;
constexpr int kSoundStar = 18;
constexpr float kRingRadius = 300.0f;
constexpr std::int32_t kStarReleasedAfter = 24;

bool IsB(const Grubbar& t) {
    return SkillButton(t.action) == kSkillButtonB;
}

// Card 101: the beams' set-ups.
void EnterGroundBeams(Grubbar& t) {
    t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.skillSlot = SkillCardIndex(t.action);
}

void EnterAirBeams(Grubbar& t) {
    t.hitResult = 0;
    t.momentumFlag = 0;
    HangInTheAir(t);
    t.skillSlot = SkillCardIndex(t.action);
}

// The core and five beams 95 ahead at 150 up, fanned 5 (B) or 8 (C) degrees apart.
void FireBeams(Grubbar& t) {
    MarkContact(t);
    const float x = t.x + 95.0f * t.facing;
    const float y = t.y + 150.0f;
    Spawn(t, kObjectBeam, x, y, kLayerFront, {0.0f, 0.0f, 0.0f});
    const float step = IsB(t) ? 5.0f : 8.0f;
    for (int i = -2; i <= 2; ++i) {
        Spawn(t, kObjectBeam, x, y, kLayerFront, {step * static_cast<float>(i), 0.0f, 1.0f});
    }
    GainSkillCardGauge(t);
    t.PlayCharacterSound(kSoundBeam);
    SpendSkillSpirit(t);
}

void UpdateGroundBeams(Grubbar& t) {
    if (!GroundSkillGoesOn(t, 1)) return;
    if (FrameStarted(t, 0, 6)) FireBeams(t);
}

void UpdateAirBeams(Grubbar& t) {
    if (!AirSkillGoesOn(t, kBeamLandingFrom)) return;
    if (FrameStarted(t, 0, 17)) t.gravity = 0.4f;
    if (FrameStarted(t, 0, 6)) FireBeams(t);
}

// Card 105: the wave runs ahead at 20 a frame.
void UpdateWave(Grubbar& t) {
    if (!GroundSkillGoesOn(t, 1)) return;
    if (!FrameStarted(t, 0, 6)) return;
    MarkContact(t);
    Spawn(t, kObjectWave, t.x + 95.0f * t.facing, t.y + 145.0f, kLayerFront, {0.0f, 20.0f, 12.0f});
    t.PlayCharacterSound(kSoundBeam);
    PaySkill(t);
}

// Cards 102 and 106: the set-up they share; the held flag starts as `held`.
void EnterHeldSkill(Grubbar& t, std::uint8_t held) {
    t.hitResult = 0;
    t.StopMotion();
    for (const int i : {0, 1, 3, 4}) t.actionCounters[i] = 0;
    t.holdFlag() = held;
    t.skillSlot = SkillCardIndex(t.action);
}

void EnterRing(Grubbar& t) {
    EnterHeldSkill(t, 0);
}

// 547 (card 102's slot; nothing starts it): a set-up and the common program.
void EnterRingSlot(Grubbar& t) {
    t.hitResult = 0;
    t.holdFlag() = 0;
    t.skillSlot = SkillCardIndex(t.action);
    t.hitsLeft = 1;
}

// Six pieces on a circle of 300 about the ring's centre (50 ahead, 170 up): held in place
// (part 4) by 540, drifting (part 0) by 541.
void CastRing(Grubbar& t) {
    PaySkill(t);
    t.PlayCharacterSound(kSoundRing);
    MarkContact(t);
    const float kind = IsB(t) ? 4.0f : 0.0f;
    for (int k = 0; k < 6; ++k) {
        const float angle = 60.0f * static_cast<float>(k);
        const float x = t.x + t.facing * (CosDeg(angle) * kRingRadius + 50.0f);
        const float y = t.y + 170.0f + SinDeg(angle) * kRingRadius;
        Spawn(t, kObjectRingPiece, x, y, kLayerFront, {angle, kRingRadius, kind});
    }
}

void UpdateRing(Grubbar& t) {
    ReleaseClearsHold(t, kSkillButtonB);
    if (!GroundSkillGoesOn(t, -1)) return;
    if (PartStarted(t, 1)) CastRing(t);
}

void EnterStar(Grubbar& t) {
    EnterHeldSkill(t, 1);
}

// Part 1 lasts while the button is held, up to (level + 3) x 20 frames; let go, 24.
void UpdateStar(Grubbar& t) {
    ReleaseClearsHold(t, SkillButton(t.action));
    if (!GroundSkillGoesOn(t, -1)) return;
    if (PartStarted(t, 1)) {
        PaySkill(t);
        t.PlayCharacterSound(kSoundStar);
        MarkContact(t);
        Spawn(t, kObjectStar, t.x + 55.0f * t.facing, t.y + 180.0f, kLayerFront,
              {IsB(t) ? 0.0f : -90.0f, 10.0f, 0.0f});
    }
    if (t.part != 1) return;
    const std::int32_t limit = (CardLevel(t, kStarCard) + 3) * 20;
    if ((t.partTicks >= kStarReleasedAfter && !t.holdFlag()) || t.partTicks >= limit) {
        t.NextPart();
    }
}

constexpr Grubbar::Entry kGrubbarBeamSkills[] = {
    {520, 521, EnterGroundBeams, UpdateGroundBeams},
    {522, 523, EnterAirBeams, UpdateAirBeams},
    {525, 526, EnterGroundBeams, UpdateWave},
    {540, 541, EnterRing, UpdateRing},
    {547, 547, EnterRingSlot, nullptr},
    {545, 546, EnterStar, UpdateStar},
};

}  // namespace grubbar_skills_beams_local
using namespace grubbar_skills_beams_local;
}  // namespace

namespace grubbar {

std::span<const Grubbar::Entry> BeamSkillActions() {
    return kGrubbarBeamSkills;
}

}  // namespace grubbar
