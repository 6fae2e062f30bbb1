// Morvath's skills of slot 0. Variant 0 (500-503): an explosive 810 thrown ahead (500 slow,
// 501 fast) or down from the air while the fighter hops back (502 steep, 503 shallow); from
// level 3 of skill 500 the explosive is the kind that scatters shots at level 4. Variant 1
// (505-508): a swaying stream of tumbling shots 811 for as long as the button is held (20
// frames at least, 40 to 80 by level at most). Variant 2 (510, 511): bursts of a blast 812
// held before the fighter with a ring of twelve particles, two bursts (511: three).
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_attack_steps.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_skill_steps.h"

namespace {
namespace morvath_skills_slot0_local {

using namespace morvath;

constexpr std::int8_t kExplosiveIndex = 0;
constexpr int kSoundThrown = 3;
constexpr std::int32_t kEffectThrowMark = 128;
constexpr std::int16_t kAirLandingPart = 2;

// The explosive's kind: plain (part 0), or from level 3 the scattering one (part 6).
float ExplosivePart(const Morvath& t) {
    return LevelOf(t, kExplosiveIndex) >= 3 ? 6.0f : 0.0f;
}

void EnterExplosiveThrow(Morvath& t) {
    t.holdFlag() = 1;
    t.skillSlot = kExplosiveIndex;
    t.StopMotion();
    t.momentumFlag = 0;
    t.hitResult = 1;
}

void UpdateGroundThrow(Morvath& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kExplosiveIndex;
    if (EndsOrEntersPart1(t, kStand)) return;
    if (FrameStarted(t, 0, 7)) {
        const float speed = t.action == 500 ? 15.0f : 25.0f;
        Shoot(t, kObjectExplosive, 60.0f, 114.0f, 0.0f, speed, ExplosivePart(t));
        fighter_kit::Effect(t, kEffectThrowMark, t.x + 200.0f * t.facing, t.y, t.facing,
                            kLayerBack);
        Release(t);
        t.PlayCharacterSound(kSoundThrown);
    }
}

void UpdateAirThrow(Morvath& t) {
    if (FallOrLandIn(t, kAirLandingPart)) return;
    t.skillSlot = kExplosiveIndex;
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        return;
    }
    if (PartStarted(t, 1) || PartStarted(t, kAirLandingPart)) {
        t.SetAction(kFall);
        return;
    }
    if (FrameStarted(t, 0, 3)) {
        const float angle = t.action == 502 ? 45.0f : 25.0f;
        Shoot(t, kObjectExplosive, 40.0f, 45.0f, angle, 15.0f, ExplosivePart(t));
        Release(t);
        t.PlayCharacterSound(kSoundThrown);
        t.vx = -6.0f;
        t.vy = 8.0f;
        t.gravity = 0.45f;
    }
}

// Variant 1: the stream -----------------------------------------------------------------
constexpr std::int8_t kStreamIndex = 5;
constexpr int kSoundStream = 11;
constexpr std::int16_t kStreamAirLandingPart = 3;

int StreamButton(const Morvath& t) {
    return t.action == 505 || t.action == 507 ? kMorvathButtonB : kMorvathButtonC;
}

void EnterGroundStream(Morvath& t) {
    t.skillSlot = kStreamIndex;
    t.holdFlag() = 1;
    t.StopMotion();
    t.momentumFlag = 0;
    t.actionCounters[0] = 0;
    t.hitResult = 1;
}

void EnterAirStream(Morvath& t) {
    t.skillSlot = kStreamIndex;
    t.gravity = 0.0f;
    t.holdFlag() = 1;
    t.vx *= 0.2f;
    t.vy *= 0.2f;
    t.momentumFlag = 0;
    t.actionCounters[0] = 0;
    t.hitResult = 1;
}

// A shot every third tick of part 1, swaying by the sine of the part's ticks; true when
// the stream ended this frame (at its level's length, or from 20 frames once let go).
bool Stream(Morvath& t, float ahead, float up, float centre, float speed) {
    if (t.part != 1) return false;
    const std::int32_t ticks = t.partTicks;
    if (ticks % 3 == 0) {
        Shoot(t, kObjectTumbler, ahead, up,
              SinDeg(10.0f * static_cast<float>(ticks)) * 20.0f + centre, speed, 0.0f);
    }
    if (ticks >= 10 * (LevelOf(t, kStreamIndex) + 4) || (ticks >= 20 && t.holdFlag() == 0)) {
        t.NextPart();
        return true;
    }
    return false;
}

void StartStream(Morvath& t) {
    Release(t);
    t.hitResult = 1;
    t.PlayCharacterSound(kSoundStream);
}

void UpdateGroundStream(Morvath& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kStreamIndex;
    fighter_kit::ReleaseClearsHold(t, StreamButton(t));
    const bool b = t.action == 505;
    if (Stream(t, 66.0f, 117.0f, b ? 10.0f : -45.0f, b ? 18.0f : 20.0f)) return;
    if (fighter_kit::StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) StartStream(t);
}

void UpdateAirStream(Morvath& t) {
    if (FallOrLandIn(t, kStreamAirLandingPart)) return;
    t.skillSlot = kStreamIndex;
    fighter_kit::ReleaseClearsHold(t, StreamButton(t));
    const bool b = t.action == 507;
    if (Stream(t, 71.0f, 114.0f, b ? 10.0f : 45.0f, b ? 18.0f : 20.0f)) return;
    if (fighter_kit::StepEndsIn(t, kStand)) return;
    if (PartStarted(t, kStreamAirLandingPart)) {
        t.SetAction(kFall);
        return;
    }
    if (PartStarted(t, 1)) StartStream(t);
    if (FrameStarted(t, 2, 6)) t.gravity = 0.5f;
}

// Variant 2: the bursts -------------------------------------------------------------------
constexpr std::int8_t kBurstIndex = 10;

void EnterBursts(Morvath& t) {
    t.skillSlot = kBurstIndex;
    t.holdFlag() = 1;
    t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
}

// The blast at offset `ahead` (its larger kind from level 3) and the ring of twelve, the
// near half before the fighter; the first burst pays right after its blast.
void Burst(Morvath& t, float ahead, bool pays) {
    t.vx = 10.0f;
    const float blastPart = LevelOf(t, kBurstIndex) < 3 ? 2.0f : 0.0f;
    fighter_kit::Spawn(t, kObjectHeldBlast, t.x, t.y, kLayerFront, {ahead, 0.0f, blastPart});
    if (pays) Release(t);
    t.hitResult = 1;
    t.PlayCharacterSound(kSoundStream);
    for (int i = 0; i < 12; ++i) {
        const float angle = 30.0f * static_cast<float>(i);
        const std::int8_t layer = SinDeg(-angle) < 0.0f ? kLayerFront : kLayerBack;
        const float speed = static_cast<float>(RandomInt(30)) * 0.1f + 15.0f;
        fighter_kit::Spawn(t, kObjectHeldBlast, t.x, t.y, layer, {angle, speed, 1.0f});
    }
}

void UpdateBursts(Morvath& t) {
    if (t.FollowFloor()) return;
    t.skillSlot = kBurstIndex;
    fighter_kit::BrakeForward(t, 0.5f);
    if (EndsOrEntersPart1(t, kStand)) return;
    if (FrameStarted(t, 0, 4)) Burst(t, 0.0f, true);
    if (FrameStarted(t, 0, 11)) Burst(t, 45.0f, false);
    if (t.action == 511 && FrameStarted(t, 0, 22)) Burst(t, 45.0f, false);
}

constexpr Morvath::Entry kSkillsSlot0Entries[] = {
    {500, 501, EnterExplosiveThrow, UpdateGroundThrow},
    {502, 503, EnterExplosiveThrow, UpdateAirThrow},
    {505, 506, EnterGroundStream, UpdateGroundStream},
    {507, 508, EnterAirStream, UpdateAirStream},
    {510, 511, EnterBursts, UpdateBursts},
};

}  // namespace morvath_skills_slot0_local
}  // namespace

namespace morvath {

std::span<const Morvath::Entry> SkillSlot0Actions() {
    return morvath_skills_slot0_local::kSkillsSlot0Entries;
}

}  // namespace morvath
