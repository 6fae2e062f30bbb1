// The skills of slot 4: the wave series 560/561 of hand bursts 825 (three or five waves),
// the held charged shot 565/566 that gathers a rainbow charge and looses a seeker 826, and
// the arc barrage 570-573 streaming arcing shots 827 from the ground or the air.
#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_attack_steps.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_skill_steps.h"

namespace {

using namespace jaspet;
using namespace fighter_kit;

constexpr std::int8_t kSeriesIndex = 3;
constexpr std::int8_t kSeekerIndex = 7;
constexpr std::int8_t kBarrageIndex = 11;
constexpr int kOwnSoundWave = 17;
constexpr int kOwnSoundGather = 18;
constexpr int kOwnSoundSeeker = 19;
constexpr int kOwnSoundBarrage = 2;

// 560, 561 ------------------------------------------------------------------------------
constexpr int kWavePeriod = 7;

void EnterSeries(Jaspet& t) {
    EnterSkillFrame(t, kSeriesIndex, SkillMotion::kStop);
    // Zero means no wave is due. NextWave does nothing until UpdateSeries sets the counter to 1.
    t.actionCounter() = 0;
    t.holdFlag() = 1;
}

float WaveKind(const Jaspet& t) {
    // 561 is one kind ahead of 560 until both reach 2: at level 2, 560 throws kind 1 and 561 kind
    // 2. 560 gets kind 2 at level 4.
    const int level = SkillLevelOf(t);
    if (t.action == 560) return level <= 1 ? 0.0f : level <= 3 ? 1.0f : 2.0f;
    return level <= 1 ? 1.0f : 2.0f;
}

// Waves on counts 1, 8, 15 (and 22, 29 for 561).
void NextWave(Jaspet& t) {
    std::int16_t& count = t.actionCounter();
    if (count == 0) return;
    const int last = t.action == 560 ? 15 : 29;
    // The remainder is 1 on counts 1, 8, 15, 22 and 29, so a limit of 15 gives three waves and 29
    // gives five. The hand point is read anew for each wave, so the waves follow the fighter's
    // pose.
    if (count % kWavePeriod == 1 && count <= last) {
        t.PlayCharacterSound(kOwnSoundWave);
        const WorldPoint hand = SpawnPoint(t);
        SpawnAt(t, kObjectHandBurst, hand, {0.0f, 0.0f, WaveKind(t)});
    }
    ++count;
}

void UpdateSeries(Jaspet& t) {
    BeginSkillUpdate(t, true, kSeriesIndex);
    // Runs before the step and in any part, so the series can go on after part 0. The counter is
    // started further down, so the first wave comes on the next update.
    NextWave(t);
    if (StepSkill(t, kStand)) return;
    if (t.part != 0) return;
    const int level = SkillLevelOf(t);
    if (t.frame == 0) {
        if (level >= 1 && t.frameTimer >= 2) t.NextFrame();  // a shorter wind-up
        return;
    }
    // The cost is paid once here, for the whole series, and not per wave.
    if (AtFrame(t, t.action == 560 ? 8 : 15)) {
        FireSkill(t);
        t.actionCounter() = 1;
    }
    // Cuts the recovery of 560 short: 10 ticks on this frame at levels 1 and 2, 5 at levels 3 and
    // 4. Level 0 and 561 get no cut.
    if (t.action == 560 && t.frame == 15 && level >= 1 && t.frameTimer >= (level <= 2 ? 10 : 5)) {
        t.NextFrame();
    }
}

// 565, 566 ------------------------------------------------------------------------------
constexpr std::int16_t kGathering = 1;
constexpr std::int16_t kLoosing = 2;

void EnterSeeker(Jaspet& t) {
    EnterSkillFrame(t, kSeekerIndex, SkillMotion::kStop);
    t.actionCounter() = 0;
    t.holdFlag() = 1;
}

// The gathering effects and the shot share one object id, told apart by the third parameter: 0, 1
// and 6 here, 3 for the shot in Loose. The last effect is placed 110 ahead of the fighter and 100
// up, not at a hand.
void StartGathering(Jaspet& t) {
    const WorldPoint hand = SpawnPoint(t);
    SpawnAt(t, kObjectSeeker, hand, {0.0f, 0.0f, 0.0f});
    const WorldPoint other = FramePointPosition(t, kEffectPoint - 1);
    SpawnAt(t, kObjectSeeker, other, {0.0f, 0.0f, 1.0f});
    Spawn(t, kObjectSeeker, t.x + 110.0f * t.facing, t.y + 100.0f, kLayerFront, {0.0f, 0.0f, 6.0f});
}

void Loose(Jaspet& t) {
    GainSkillCardGauge(t);
    t.hitResult = 1;
    t.PlayCharacterSound(kOwnSoundSeeker);
    // Must come before the spawn, which reads the resulting aimAngle(). The shot flies at 17.5
    // below level 3 and at 25 from there on.
    t.AimAtOpponent(20.0f, -20.0f);
    SpendSkillSpirit(t);
    const WorldPoint hand = SpawnPoint(t);
    const float speed = SkillLevelOf(t) >= 3 ? 25.0f : 17.5f;
    SpawnAt(t, kObjectSeeker, hand, {t.aimAngle(), speed, 3.0f, 0.0f});
}

void UpdateSeekerShot(Jaspet& t) {
    BeginSkillUpdate(t, true, kSeekerIndex);
    ReleaseClearsHold(t, SkillButton(t.action));
    if (t.part == kGathering) {
        if (t.partTicks % 40 == 0) t.PlayCharacterSound(kOwnSoundGather);
        const bool c = t.action == 566;
        // 565 gathers for at least 20 ticks and at most 90, 566 for 60 to 180. A release at tick
        // 10 of 565 stays recorded in the flag and takes effect at tick 20; a button held
        // throughout looses the shot at 90.
        const bool released = t.partTicks >= (c ? 60 : 20) && t.holdFlag() == 0;
        if (released || t.partTicks >= (c ? 180 : 90)) {
            t.NextPart();
            // Leaving here keeps StepSkill from also acting on the new part in the same update.
            return;
        }
    }
    if (StepSkill(t, kStand)) return;
    if (PartStarted(t, kGathering)) StartGathering(t);
    if (t.part == kLoosing && AtFrame(t, 2)) Loose(t);
}

// 570-573 -------------------------------------------------------------------------------
constexpr std::int16_t kStream = 1;
constexpr std::int16_t kBarrageLanding = 3;
// The last count of the stream by level 0-4, for 570/572 and for 571/573.
constexpr int kStreamLast[2][5] = {{12, 12, 14, 16, 18}, {18, 18, 20, 22, 24}};

bool AirBarrage(const Jaspet& t) {
    // 572 and 573 are the air versions, 570 and 571 the ground ones.
    return t.action >= 572;
}

// In the air gravity is switched off and a fifth of the speed is kept, so the fighter drifts while
// firing. On the ground motion stops. Both clear the shot count and the kind cycle that the stream
// relies on.
void EnterBarrage(Jaspet& t) {
    const bool air = AirBarrage(t);
    t.skillSlot = kBarrageIndex;
    t.hitResult = 0;
    if (air) {
        t.gravity = 0.0f;
        t.vx *= 0.2f;
        t.vy *= 0.2f;
    } else {
        t.StopMotion();
    }
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
    t.actionValues[0] = 0.0f;
    t.holdFlag() = 1;
}

void StreamShot(Jaspet& t) {
    // The two versions draw from opposite sides of zero: the air heading starts at 40 and grows,
    // the ground heading starts at -60 and falls.
    const float a = AirBarrage(t) ? static_cast<float>(RandomInt(100)) + 40.0f
                                  : -static_cast<float>(RandomInt(60)) - 60.0f;
    const float s = static_cast<float>(RandomInt(50)) * 0.1f + 10.0f;
    const WorldPoint hand = SpawnPoint(t);
    // The shot starts away from the hand on an ellipse half as high as it is wide, scaled by its
    // speed. With a = -90 and s = 10 the sideways offset is 0 and the shot starts 40 above the
    // hand.
    Spawn(t, kObjectArcShot, hand.x + t.facing * 8.0f * s * CosDeg(-a),
          hand.y + 4.0f * s * SinDeg(-a), kLayerFront, {a, s, t.actionValues[0]});
    ++t.actionCounters[1];
}

void UpdateBarrage(Jaspet& t) {
    t.skillSlot = kBarrageIndex;
    const bool air = AirBarrage(t);
    if (!air || t.part == kBarrageLanding) {
        t.FollowFloor();
    } else if (FallAndLand(t, kBarrageLanding)) {
        return;
    }
    if (t.part == kStream) {
        // The remainder picks the table row, 0 for 570 and 572, 1 for 571 and 573. The count
        // starts at 0 and the limit is included, so a limit of 12 allows 13 shots if the part
        // lasts long enough.
        const int last = kStreamLast[(t.action - 570) % 2][SkillLevelOf(t)];
        if (t.actionCounters[1] <= last) StreamShot(t);
        // Cycles through 0 to 6, so successive shots differ in their third parameter. It goes on
        // turning after the last shot.
        t.actionValues[0] += 1.0f;
        if (t.actionValues[0] >= 7.0f) t.actionValues[0] -= 7.0f;
    }
    if (StepSkill(t, kStand)) return;
    if (air && FallAfterAirSkill(t, kBarrageLanding)) return;
    if (PartStarted(t, kStream)) {
        GainSkillCardGauge(t);
        t.hitResult = 1;
        SpendSkillSpirit(t);
        t.PlayCharacterSound(kOwnSoundBarrage);
        // This one object is outside the stream's cycle of 0 to 6 and is not counted as a shot.
        Spawn(t, kObjectArcShot, t.x, t.y, kLayerFront, {0.0f, 0.0f, 14.0f});
    }
    // Gives the drifting fighter his weight back. Entry set gravity to 0, so without this line he
    // would hang in the air after the stream.
    if (air && t.part == 2 && AtFrame(t, 5)) t.gravity = 0.5f;
}

// The last row covers four actions, 570 to 573, so its functions must tell both ground from air
// and short from long.
constexpr Jaspet::Entry kJaspetSkillsSlot4[] = {
    {560, 561, EnterSeries, UpdateSeries},
    {565, 566, EnterSeeker, UpdateSeekerShot},
    {570, 573, EnterBarrage, UpdateBarrage},
};

}  // namespace

namespace jaspet {

std::span<const Jaspet::Entry> SkillSlot4Actions() {
    return kJaspetSkillsSlot4;
}

}  // namespace jaspet
