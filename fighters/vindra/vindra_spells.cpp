// The spell cards built so far, the slow-down 601, the rising volleys 602, 605 and 607, the
// time stop 604, the ring of knives 606 (656 in the air), the aimed throw 608 and the heavy throw
// 610, and Vindra's side
// of the system cards 695 and 696. Each spell keeps its backdrop up every frame and declares once:
// the card spent, the opponent frozen, and any running stop or slow of an earlier spell ended.
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "engine/core/random.h"
#include "fighters/common/card_shown.h"
#include "fighters/vindra/vindra.h"
#include "fighters/vindra/vindra_attack_steps.h"
#include "fighters/vindra/vindra_ids.h"
#include "fighters/vindra/vindra_spell_steps.h"

namespace {

using namespace vindra;
using namespace fighter_kit;

constexpr std::int16_t kOverlayPart = 4;
constexpr std::int32_t kOverlayHold = 45;
constexpr int kOwnSoundSlow = 52;
constexpr std::int16_t kSlowFrames = 300;
constexpr std::int16_t kStopFrames = 300;
constexpr std::int16_t kStopFreeze = 40;

// 601, 602, 605 and 607: nothing counted as contact yet.
void EnterUncontacted(Vindra& t) {
    t.actionCounters[0] = t.actionCounters[1] = 0;
    t.hitResult = 0;
    t.StopMotion();
}
void EnterStop(Vindra& t) {
    t.actionCounters[0] = t.actionCounters[1] = 0;
    t.hitResult = 1;
    t.StopMotion();
}

// 601: declared as part 2 starts; the slow begins with its overlay as part 4 starts.
void UpdateSlow(Vindra& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == kOverlayPart && t.partTicks >= kOverlayHold) t.NextPart();
    if (StepEndsIn(t, kStand)) return;
    if (Reached(t, 2)) DeclareVindraSpell(t);
    if (Reached(t, kOverlayPart)) {
        SpawnOverlay(t, kObjectSlowOverlay);
        t.PlayCharacterSound(kOwnSoundSlow);
        t.slowTimer = kSlowFrames;
    }
}

// 602, 605 and 607, the rising volleys: declared on frame 4; in part 1 Vindra rises, throwing
// blades every 4 frames (607 its knives every 2) for 91 frames, then falls (parts 2 and 3) into the
// landing (part 4). 602 is untouchable by strikes for the first 12 frames of the rise and throws
// pairs of 852; 605 throws 855s, one of them a flank blade from 640 behind.
constexpr int kOwnSoundSpellVolley = 54;
constexpr DeclarePoint kDeclareRising = {30.0f, 85.0f};
constexpr std::int16_t kVolleyRise = 1;
constexpr std::int16_t kVolleyLanding = 4;
constexpr std::int32_t kVolleyHold = 90;

struct RisingVolley {
    float riseVy;
    std::int16_t strikeInvulnerable;
    std::int32_t throwEvery;
    void (*throwBlades)(Vindra& t);
};

void ThrowVolleyPair(Vindra& t) {
    SpawnAt(t, kObjectVolleySlash, 60.0f, 130.0f, {0.0f, 0.0f, 0.0f});
    SpawnAt(t, kObjectVolleySlash, 60.0f, 130.0f, {0.0f, 0.0f, 1.0f});
    t.PlayCharacterSound(kOwnSoundSpellVolley);
}

void ThrowFlankVolley(Vindra& t) {
    SpawnAt(t, kObjectFlankSlash, 60.0f, 130.0f, {0.0f, 0.0f, 0.0f});
    const float flankY = t.y + 300.0f - static_cast<float>(RandomInt(400));
    Spawn(t, kObjectFlankSlash, t.x - 640.0f * t.facing, flankY, kLayerFront, {0.0f, 0.0f, 1.0f});
    SpawnAt(t, kObjectFlankSlash, 60.0f, 130.0f, {0.0f, 0.0f, 2.0f});
    t.PlayCharacterSound(kOwnSoundSpellVolley);
}

// 607: a knife 857 every 2 frames from the circle of 200 around a point behind the
// shoulder; every 10th frame a fast one (kind 1) with sound 2. The angle is drawn first.
constexpr int kOwnSoundSpray = 2;

void ThrowSprayKnife(Vindra& t) {
    const float angle = static_cast<float>(RandomInt(60)) - 30.0f;
    const bool fast = t.partTicks % 10 == 0;
    const float speed = (fast ? 15.0f : 10.0f) + 0.1f * static_cast<float>(RandomInt(50));
    if (fast) t.PlayCharacterSound(kOwnSoundSpray);
    SpawnOnCircle(t, kObjectSprayKnife, -100.0f, 110.0f, 200.0f, angle,
                  {angle, speed, fast ? 1.0f : 0.0f});
}

constexpr RisingVolley kVolley = {1.0f, 12, 4, ThrowVolleyPair};
constexpr RisingVolley kFlankVolley = {0.9f, 0, 4, ThrowFlankVolley};
constexpr RisingVolley kSpray = {0.9f, 0, 2, ThrowSprayKnife};

void UpdateRisingVolley(Vindra& t, const RisingVolley& volley) {
    const bool grounded = t.part == 0 || t.part == kVolleyLanding;
    if (grounded && t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if ((t.part == 2 || t.part == 3) && FallAndLand(t, kVolleyLanding)) return;
    if (t.part == kVolleyRise) {
        if (t.partTicks % volley.throwEvery == 0) volley.throwBlades(t);
        if (HoldExceeded(t, kVolleyRise, kVolleyHold)) return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (Reached(t, kVolleyRise)) {
        if (volley.strikeInvulnerable > 0) t.strikeInvulTimer = volley.strikeInvulnerable;
        t.vx = 0.5f;
        t.vy = volley.riseVy;
        t.gravity = 0.5f;
    }
    if (t.part == 0 && AtFrame(t, 4)) DeclareVindraSpell(t, kDeclareRising);
}

void UpdateVolleySpell(Vindra& t) {
    UpdateRisingVolley(t, kVolley);
}
void UpdateFlankVolley(Vindra& t) {
    UpdateRisingVolley(t, kFlankVolley);
}
void UpdateSpray(Vindra& t) {
    UpdateRisingVolley(t, kSpray);
}

// 604: part 1 gathers for 60 frames and declares; as part 4 starts the opponent stops and
// Vindra's combos ease for 300 frames.
constexpr std::int32_t kStopGather = 60;

void UpdateStop(Vindra& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == 1 && t.partTicks >= kStopGather) {
        t.NextPart();
        DeclareVindraSpell(t);
    }
    if (t.part == kOverlayPart && t.partTicks >= kOverlayHold) t.NextPart();
    if (StepEndsIn(t, kStand)) return;
    if (Reached(t, kOverlayPart)) {
        SpawnOverlay(t, kObjectStopOverlay);
        t.PlayCharacterSound(kOwnSoundStop);
        t.FreezeOpponent(kStopFreeze);
        t.vindraTimeStopTimer = kStopFrames;
        t.comboBoostTimer = kStopFrames;
    }
}

// 606, 656: a ring of thirty knives that bounce off the view's edges; 656 in the air.
constexpr int kRingKnives = 30;
constexpr std::int32_t kRingHold = 36;

void EnterRingSpell(Vindra& t) {
    t.StopMotion();
    t.momentumFlag = 0;
}

// Declared on frame 3; the ring on frame 8.
void RingSpellFrames(Vindra& t) {
    if (t.part != 0) return;
    if (AtFrame(t, 3)) DeclareVindraSpell(t, kDeclareOverhead);
    if (AtFrame(t, 8)) {
        t.PlayCharacterSound(kOwnSoundThrowBlade);
        for (int k = 0; k < kRingKnives; ++k) {
            const float a = 12.0f * static_cast<float>(k);
            SpawnOnCircle(t, kObjectRingSpellKnife, 0.0f, 150.0f, 100.0f, a, {a, 6.0f, 0.0f});
        }
    }
}

void UpdateRingSpell(Vindra& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (HoldExceeded(t, 1, kRingHold)) return;
    if (StepEndsIn(t, kStand)) return;
    RingSpellFrames(t);
}

constexpr std::int16_t kAirRingLanding = 3;

void UpdateAirRingSpell(Vindra& t) {
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part < kAirRingLanding) {
        t.vy -= t.gravity;
        if (LandIn(t, kAirRingLanding)) return;
    }
    if (HoldExceeded(t, 1, kRingHold)) return;
    if (StepEndsIn(t, kStand)) return;
    if (Reached(t, kAirRingLanding)) {
        t.SetAction(kFall);  // the landing part came before the floor
        return;
    }
    if (t.part == 2 && AtFrame(t, 1)) t.gravity = 0.5f;
    RingSpellFrames(t);
}

// 608 and 610: a knife thrown on frame 6 after the declaration on frame 3. 608 throws the
// ricochet knife level or, with the stick up or down at the throw, at 88 degrees; 610 the fast
// ricochet knife, always level.
constexpr DeclarePoint kDeclareThrow = {-35.0f, 155.0f};

struct ThrowSpell {
    std::int16_t knife;
    float speed;
    float lastParam;
    bool aimsByStick;
};

constexpr ThrowSpell kAimedThrow = {kObjectRicochetKnife, 100.0f, 14.0f, true};
constexpr ThrowSpell kHeavyThrow = {kObjectFastRicochetKnife, 150.0f, 0.0f, false};

void EnterThrowSpell(Vindra& t) {
    t.actionCounters[0] = t.actionCounters[1] = 0;
    t.hitResult = 1;
    t.StopMotion();
}

void UpdateThrow(Vindra& t, const ThrowSpell& spell) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (StepEndsIn(t, kStand)) return;
    if (t.part != 0) return;
    if (AtFrame(t, 3)) DeclareVindraSpell(t, kDeclareThrow);
    if (AtFrame(t, 6)) {
        const float angle = spell.aimsByStick && t.stickY != 0 ? 88.0f : 2.0f;
        SpawnAt(t, spell.knife, 100.0f, 110.0f, {angle, spell.speed, 0.0f, spell.lastParam});
        t.PlayCharacterSound(kOwnSoundThrowBlade);
    }
}

void UpdateAimedThrow(Vindra& t) {
    UpdateThrow(t, kAimedThrow);
}
void UpdateHeavyThrow(Vindra& t) {
    UpdateThrow(t, kHeavyThrow);
}

// 611: declared as part 2 starts; as part 4 starts time stops for 60 frames, and through part
// 4 Vindra throws seven pairs of knives 861 from a circle behind her, every other frame, the
// pairs fanning out from -80/80 to 70/-70 degrees and curving toward each other.
constexpr std::int16_t kShortStopFrames = 60;
constexpr std::int32_t kKnifeFanHold = 60;
constexpr int kKnifeFanPairs = 7;

float& PairsThrown(Vindra& t) {
    return t.actionValues[0];
}

void EnterKnifeFanStop(Vindra& t) {
    t.actionCounters[1] = 0;
    PairsThrown(t) = 0.0f;
    t.hitResult = 1;
    t.StopMotion();
}

void ThrowStoppedKnifePair(Vindra& t) {
    const float down = 25.0f * PairsThrown(t) - 80.0f;
    const float up = 80.0f - 25.0f * PairsThrown(t);
    SpawnOnCircle(t, kObjectStoppedTimeKnife, -200.0f, 100.0f, 100.0f, down,
                  {down, 10.0f, 3.0f, 2.0f});
    SpawnOnCircle(t, kObjectStoppedTimeKnife, -200.0f, 100.0f, 100.0f, up,
                  {up, 10.0f, 3.0f, -2.0f});
    PairsThrown(t) += 1.0f;
}

void UpdateKnifeFanStop(Vindra& t) {
    if (t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == kOverlayPart) {
        if (t.partTicks % 2 == 0 && PairsThrown(t) < kKnifeFanPairs) ThrowStoppedKnifePair(t);
        if (HoldReached(t, kOverlayPart, kKnifeFanHold)) return;
    }
    if (StepEndsIn(t, kStand)) return;
    if (Reached(t, 2)) DeclareVindraSpell(t);
    if (Reached(t, kOverlayPart)) {
        SpawnOverlay(t, kObjectStopOverlay);
        t.PlayCharacterSound(kOwnSoundStop);
        t.FreezeOpponent(kShortStopFrames);
        t.vindraTimeStopTimer = kShortStopFrames;
    }
}

// 695: the card's burst on frame 8.
void UpdateCardBurst(Vindra& t) {
    if (t.FollowFloor()) return;
    if (StepEndsIn(t, kStand)) return;
    if (FrameStarted(t, 0, 8)) card_shown::Show(t);
}

// 696: the guard dash brakes and strikes on frame 3.
void UpdateGuardDash(Vindra& t) {
    if (t.FollowFloor()) return;
    t.vx -= 0.5f;
    if (t.vx < 0.0f) t.vx = 0.0f;
    if (StepEndsIn(t, kStand)) return;
    if (AtFrame(t, 3)) {
        PlayCommonSound(kSoundStrike);
        t.momentumFlag = 0;
    }
}

constexpr Vindra::Entry kSpells[] = {
    {601, 601, EnterUncontacted, UpdateSlow},
    {602, 602, EnterUncontacted, UpdateVolleySpell},
    {604, 604, EnterStop, UpdateStop},
    {605, 605, EnterUncontacted, UpdateFlankVolley},
    {606, 606, EnterRingSpell, UpdateRingSpell},
    {607, 607, EnterUncontacted, UpdateSpray},
    {656, 656, EnterRingSpell, UpdateAirRingSpell},
    {608, 608, EnterThrowSpell, UpdateAimedThrow},
    {610, 610, EnterThrowSpell, UpdateHeavyThrow},
    {611, 611, EnterKnifeFanStop, UpdateKnifeFanStop},
    {695, 695, nullptr, UpdateCardBurst},
    {696, 696, nullptr, UpdateGuardDash},
};

}  // namespace

namespace vindra {

std::span<const Vindra::Entry> SpellActions() {
    return kSpells;
}

}  // namespace vindra
