// Vossel's dashing spells. 608: declared as it crouches, a dash at 17.5 with a burning aura
// that may hit every 5 frames, then a flame fist 858 thrust out at the hand as it slides back.
// 609 (ground) and 659 (air): the card paid before the freeze, a jump (609 only, with a fan
// of sparks), then a diving spin 859 that speeds up over five frames and hits every 2 frames
// until it lands and skids to a stop.
#include <algorithm>

#include "battle/character/actions/common_action_ids.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/frame_point_position.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_attack_steps.h"
#include "fighters/vossel/vossel_ids.h"

namespace {
namespace vossel_spells_dash_local {

using namespace vossel;

constexpr int kSoundDash = 42;
constexpr int kSoundFist = 110;
constexpr int kSoundSpin = 111;
constexpr std::int32_t kEffectDeclare = 115;
constexpr float kDashSpeed = 17.5f;
constexpr std::int8_t kDashHits = 1;
constexpr std::int8_t kSpinHits = 9;
constexpr std::int8_t kDiveHits = 7;
constexpr std::int16_t kSkid = 4;
constexpr int kRehit = 0;  // work counters
constexpr int kDive = 0;   // work values: how far into its speed the dive is (0 to 1)
constexpr int kTrip = 0;   // 608's re-hit counter

// 608 -----------------------------------------------------------------------------------------

void EnterFlameDash(Vossel& t) {
    t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.hitsLeft = kDashHits;
}

void UpdateFlameDash(Vossel& t) {
    if (t.FollowFloor()) return;
    fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    if (fighter_kit::StepEndsSpell(t)) return;
    if (FrameStarted(t, 0, 3)) {
        fighter_kit::DeclareSpell(t, {3.0f, 120.0f}, fighter_kit::DeclareOrder::kFreezeFirst);
    }
    if (FrameStarted(t, 0, 15)) {
        t.PlayCharacterSound(kSoundDash);
        t.vx = kDashSpeed;
    }
    if (PartStarted(t, 1)) {
        fighter_kit::Spawn(t, kObjectFlameFist, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
    }
    if (FrameStarted(t, 2, 2)) {
        t.PlayCharacterSound(kSoundFist);
        fighter_kit::SpawnAt(t, kObjectFlameFist, FramePointPosition(t, kEffectPoint),
                             {0.0f, 15.0f, 3.0f});
    }
    switch (t.part) {
        case 1:
            if (t.hitResult != 0 && ++t.actionCounters[kTrip] >= 5) {
                t.actionCounters[kTrip] = 0;
                t.hitResult = 0;
                t.hitsLeft = kDashHits;
            }
            if (t.partTicks >= 6) {
                t.vx *= 0.5f;
                t.NextPart();
            }
            break;
        case 2:
            t.vx = std::max(0.0f, t.vx - 0.1f);
            break;
        case 3:
            t.vx = std::max(-3.0f, t.vx - 0.5f);
            if (t.partTicks >= 45) t.NextPart();
            break;
        case 4:
            t.vx = std::min(0.0f, t.vx + 0.1f);
            break;
        default:
            break;
    }
}

// 609 and 659 ---------------------------------------------------------------------------------

void EnterSpin(Vossel& t) {
    t.actionCounters[kRehit] = 0;
    t.actionValues[kDive] = 0.0f;
    t.hitResult = 0;
    t.hitsLeft = kSpinHits;
    t.StopMotion();
}

// The jump of the ground form with its fan of fifteen sparks.
void JumpWithSparks(Vossel& t) {
    t.vy = 13.5f;
    t.gravity = 0.3f;
    for (int i = 0; i < 15; ++i) {
        const float angle = 24.0f * static_cast<float>(i) + fighter_kit::Roll(10);
        const float speed = 12.5f + fighter_kit::Roll(4);
        fighter_kit::Spawn(t, kObjectSpin, t.x, t.y,
                           SinDeg(-angle) > 0.0f ? kLayerBack : kLayerFront, {angle, speed, 3.0f});
    }
}

// The announcement that follows the payment: the freeze, the sound, the forecast, the effect;
// then the fighter hangs, armed for the dive.
void AnnounceSpin(Vossel& t) {
    t.FreezeOpponent(fighter_kit::kDeclareFreeze);
    PlayCommonSound(common_action::kSoundDeclare);
    t.AdvanceWeatherForecast();
    fighter_kit::Effect(t, kEffectDeclare, t.x + 6.0f * t.facing, t.y + 135.0f);
    t.StopMotion();
    t.hitResult = 0;
    t.hitsLeft = kDiveHits;
}

void PayForSpin(Vossel& t) {
    t.UseCard(0, 0, 60);
    t.ApplyCardWeather();
}

// The dive of parts 2 and 3, until it lands into the skid.
void Dive(Vossel& t) {
    if (t.IsLanding()) {
        t.GotoPart(kSkid);
        fighter_kit::PutOnFloor(t);
        t.vy = 0.0f;
        t.gravity = 0.0f;
        return;
    }
    if (t.hitResult != 0 && t.hitResult != 3 && t.hitsLeft >= 1 &&
        ++t.actionCounters[kRehit] >= 2) {
        t.actionCounters[kRehit] = 0;
        t.hitResult = 0;
    }
    float& dive = t.actionValues[kDive];
    t.vx = 18.0f * dive;
    t.vy = -10.0f * dive;
    dive = std::min(1.0f, dive + 0.2f);
}

void UpdateSpin(Vossel& t, bool ground) {
    if (t.part == kSkid && t.FollowFloor()) return;
    if (t.part >= 1 && t.part <= 3) fighter_kit::ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == 0 && ground) t.vy -= t.gravity;
    if (t.part == kSkid) t.vx = std::max(0.0f, t.vx - 2.0f);
    if (t.part == 2 || t.part == 3) Dive(t);
    if (fighter_kit::StepEndsSpell(t)) return;
    if (ground && FrameStarted(t, 0, 2)) JumpWithSparks(t);
    if (ground && FrameStarted(t, 0, 3)) PayForSpin(t);
    if (ground && FrameStarted(t, 0, 5)) t.hitResult = 0;
    if (PartStarted(t, 1)) {
        if (!ground) PayForSpin(t);
        AnnounceSpin(t);
    }
    if (PartStarted(t, 2)) t.PlayCharacterSound(kSoundSpin);
    if (FrameStarted(t, 2, 1)) {
        fighter_kit::Spawn(t, kObjectSpin, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
        fighter_kit::Spawn(t, kObjectSpin, t.x, t.y, kLayerBack, {0.0f, 0.0f, 1.0f});
        fighter_kit::Spawn(t, kObjectSpin, t.x, t.y, kLayerBack, {0.0f, 0.0f, 2.0f});
    }
}

void UpdateGroundSpin(Vossel& t) {
    UpdateSpin(t, true);
}
void UpdateAirSpin(Vossel& t) {
    UpdateSpin(t, false);
}

constexpr Vossel::Entry kVosselSpellsDash[] = {
    {608, 608, EnterFlameDash, UpdateFlameDash},
    {609, 609, EnterSpin, UpdateGroundSpin},
    {659, 659, EnterSpin, UpdateAirSpin},
};

}  // namespace vossel_spells_dash_local
using namespace vossel_spells_dash_local;
}  // namespace

namespace vossel {

std::span<const Vossel::Entry> SpellDashActions() {
    return kVosselSpellsDash;
}

}  // namespace vossel
