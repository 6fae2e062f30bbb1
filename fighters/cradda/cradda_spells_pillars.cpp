// Cradda's closing pillars 602 (card 202 standing) and 652 (out of the dash's run): two
// pillars 852 rise out of the ground 300 either side of her, then close in 25 a frame and
// burst where they meet, once, throwing rocks and drops; and the leaping trio 604 (card 204
// standing) and 654 (in the air): three bouncing balls 854 thrown from a leap.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_spell_steps.h"

namespace {
namespace cradda_spells_pillars_local {

using namespace cradda;
using fighter_kit::ShowSpellBackdrop;

constexpr std::int16_t kObjectPillar = 852;
constexpr std::int16_t kObjectBall = 854;
constexpr int kSoundPillarsRise = 105;
constexpr int kSoundPillarsClose = 106;
constexpr int kSoundPillarsMeet = 107;
constexpr int kSoundBalls = 102;
constexpr float kPillarApart = 300.0f;
constexpr float kPillarDepth = -350.0f;
constexpr float kPillarsClose = 25.0f;
constexpr std::int32_t kRiseTicks = 25;
constexpr std::int16_t kAfterMeeting = 29;

float& PillarsApart(Cradda& t) {
    return t.actionValues[0];
}
float& PillarsDepth(Cradda& t) {
    return t.actionValues[1];
}
std::int16_t& SinceMeeting(Cradda& t) {
    return t.actionCounters[0];
}

void EnterPillars(Cradda& t) {
    PillarsApart(t) = kPillarApart;
    PillarsDepth(t) = kPillarDepth;
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.hitResult = 0;
    t.StopMotion();
}

void RaisePillars(Cradda& t) {
    ShakeCamera(8.0f);
    const float apart = PillarsApart(t) * static_cast<float>(t.facing);
    SpawnFacing(t, kObjectPillar, t.x - apart, kPillarDepth, t.facing, kLayerFront,
                {0.0f, 0.0f, 0.0f});
    SpawnFacing(t, kObjectPillar, t.x + apart, -kPillarDepth, static_cast<std::int8_t>(-t.facing),
                kLayerFront, {0.0f, 0.0f, 0.0f});
    t.PlayCharacterSound(kSoundPillarsRise);
}

// A rock thrown out of the ground at heading a, `side` of the meeting point.
void ThrowRock(Cradda& t, float a, std::int8_t side) {
    const float x = t.x + static_cast<float>(side) * 100.0f * CosDeg(-a);
    const float y = t.y + 20.0f * SinDeg(-a) - 150.0f;
    const float speed = static_cast<float>(RandomInt(6)) + 35.0f;
    SpawnFacing(t, kObjectPillar, x, y, side, SinDeg(-a) >= 0.0f ? kLayerBack : kLayerFront,
                {a, speed, 4.0f});
}

float LowHeading() {
    return -40.0f - static_cast<float>(RandomInt(30));
}

// Where the pillars meet: the flash, ten sparks about the fighter and five rocks.
void Burst(Cradda& t) {
    ShakeCamera(12.0f);
    t.PlayCharacterSound(kSoundPillarsMeet);
    SpawnFacing(t, kObjectPillar, t.x, 150.0f, t.facing, kLayerFront, {0.0f, 0.0f, 2.0f});
    for (int i = 0; i < 10; ++i) {
        const float angle = static_cast<float>(i * 36) + static_cast<float>(RandomInt(20));
        const float speed = static_cast<float>(RandomInt(5)) + 20.0f;
        SpawnFacing(t, kObjectPillar, t.x, t.y, t.facing,
                    SinDeg(angle) >= 0.0f ? kLayerBack : kLayerFront, {angle, speed, 7.0f});
    }
    ThrowRock(t, LowHeading(), 1);
    ThrowRock(t, LowHeading(), 1);
    ThrowRock(t, 40.0f + static_cast<float>(RandomInt(30)), 1);
    ThrowRock(t, LowHeading(), -1);
    ThrowRock(t, LowHeading(), -1);
}

// From 3/1 on the pillars close 25 a frame; they meet once, and 30 frames on the spell
// recovers in part 5. True when the part changed.
bool ClosePillars(Cradda& t) {
    const bool closing = (t.part == 3 && t.frame >= 1) || t.part == 4;
    if (closing) {
        PillarsApart(t) -= kPillarsClose;
        if (PillarsApart(t) <= 0.0f) {
            PillarsApart(t) = 0.0f;
            if (SinceMeeting(t) == 0) {
                SinceMeeting(t) = 1;
                Burst(t);
                return false;
            }
        }
    }
    if (SinceMeeting(t) == 0) return false;
    if (++SinceMeeting(t) <= kAfterMeeting || t.part >= 5) return false;
    t.GotoPart(5);
    return true;
}

void UpdatePillars(Cradda& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == 2) {
        PillarsDepth(t) *= 0.92f;
        if (t.partTicks >= kRiseTicks) {
            t.NextPart();
            return;
        }
    }
    if (ClosePillars(t)) return;
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) fighter_kit::DeclareAtHand(t);
    if (PartStarted(t, 2)) RaisePillars(t);
    if (FrameStarted(t, 3, 1)) {
        t.PlayCharacterSound(kSoundPillarsClose);
        SpawnFacing(t, kObjectPillar, t.x, HandY(t), t.facing, kLayerFront, {0.0f, 0.0f, 3.0f});
    }
}

void EnterBalls(Cradda& t) {
    t.actionCounters[0] = 0;
    t.hitResult = 0;
    t.StopMotion();
}

void ThrowBalls(Cradda& t, std::initializer_list<float> headings, float bounces) {
    t.PlayCharacterSound(kSoundBalls);
    for (const float heading : headings) {
        SpawnFacing(t, kObjectBall, HandX(t), HandY(t), t.facing, kLayerFront,
                    {heading, 12.5f, 0.0f, bounces});
    }
}

void UpdateBalls(Cradda& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (GroundOrFall(t, t.part <= 2 || t.part == 5, 5)) return;
    // The wind-up holds on frame 2; the declaration opens part 1.
    if (t.part == 0 && t.frame == 2 && t.frameTimer > 9) {
        t.NextPart();
        fighter_kit::DeclareAtHand(t);
        return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 3)) {
        t.vx = 2.0f;
        t.vy = 8.5f;
        t.gravity = 0.4f;
    }
    if (FrameStarted(t, 3, 1)) ThrowBalls(t, {-10.0f, -35.0f, -60.0f}, 5.0f);
}

void UpdateAirBalls(Cradda& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (GroundOrFall(t, t.part == 4, 4)) return;
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 1)) {
        t.vx = 2.0f;
        t.vy = 17.5f;
        t.gravity = 0.75f;
    }
    if (PartStarted(t, 1)) {
        t.StopMotion();
        fighter_kit::DeclareAtHand(t);
    }
    if (FrameStarted(t, 2, 2)) {
        // Thrown back off the throw: a drift back already faster than 3 stays as it is.
        if (t.vx > -3.0f) t.vx = std::max(t.vx - 3.0f, -3.0f);
        t.vy = 8.5f;
        t.gravity = 0.5f;
        ThrowBalls(t, {75.0f, 50.0f, 25.0f}, 4.0f);
    }
}

constexpr Cradda::Entry kPillarSpells[] = {
    {602, 602, EnterPillars, UpdatePillars},
    {604, 604, EnterBalls, UpdateBalls},
    {652, 652, EnterPillars, UpdatePillars},
    {654, 654, EnterBalls, UpdateAirBalls},
};

}  // namespace cradda_spells_pillars_local
using namespace cradda_spells_pillars_local;
}  // namespace

namespace cradda {

std::span<const Cradda::Entry> PillarSpellActions() {
    return kPillarSpells;
}

}  // namespace cradda
