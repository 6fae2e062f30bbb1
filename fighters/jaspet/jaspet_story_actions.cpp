// Jaspet's story attacks and moves: the dash 707 and back hop 708; the charged attacks 710
// (a rising rush behind a shot fan), 711 (a jump that fans shots downward) and 712 (a body
// rush behind its charge orb); and the volleys 720 (rising) and 721 (on the ground). Each
// charges first, gathering particles into the hand; the difficulty of the match sets the
// charge, the shots and the speeds.
#include <algorithm>
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/jaspet/jaspet_skill_steps.h"
#include "fighters/jaspet/jaspet_story.h"

namespace {

using namespace jaspet;
using namespace fighter_kit;

constexpr std::int32_t kEffectDashTrail = 124;
constexpr std::int32_t kEffectRelease = 127;
constexpr int kSoundJump = 9;
constexpr int kSoundTopOfJump = 10;
constexpr int kSoundBodyRush = 6;
constexpr int kSoundImpact = 15;
constexpr int kSoundRush = 20;
constexpr int kSoundVolley = 102;

// Work counter 1 holds the charge length of every charged attack.
std::int16_t& ChargeLength(Jaspet& t) {
    return t.actionCounters[0];
}

void DashTrail(Jaspet& t, std::int8_t facing) {
    if (EveryFifthTick(t)) Dust(t, kEffectDashTrail, facing);
}

void DashEffects(Jaspet& t, float x1, float y1, std::int8_t facing) {
    LaunchPuff(t, facing, x1, y1, t.x, y1);
}

// The charge of sequences 0 and 1: gathering particles 970 every other tick (in sequence 1
// until 30 frames before its end); true when the charge is over and the attack moved on
// (nothing else runs that frame).
bool StoryCharge(Jaspet& t, bool facesOpponent) {
    const bool gathers = t.part == 0 || (t.part == 1 && t.partTicks <= ChargeLength(t) - 30);
    if (gathers && t.partTicks % 2 == 0) {
        const float angle = Roll(360);
        const float radius = 200.0f + Roll(400);
        const float look = RandomInt(100) > 49 ? 1.0f : 0.0f;
        const WorldPoint hand = SpawnPoint(t);
        Spawn(t, kObjectGathering, hand.x + t.facing * CosDeg(-angle) * radius,
              hand.y + SinDeg(-angle) * radius, kLayerFront, {angle, radius, look});
    }
    if (t.part != 1 || t.partTicks < ChargeLength(t)) return false;
    t.NextPart();
    if (facesOpponent) t.FaceOpponent();
    return true;
}

// n shots 900 from the hand: headings across c ± w, speeds b + up to k tenths, in the seven
// colours in turn.
void ShotFan(Jaspet& t, int n, float centre, float spread, float base, std::int32_t range) {
    const WorldPoint hand = SpawnPoint(t);
    const auto width = static_cast<std::uint32_t>(std::max(0.0f, 2.0f * spread));
    for (int i = 0; i < n; ++i) {
        const float heading = Roll(width) + centre - spread;
        const float speed = Roll(static_cast<std::uint32_t>(std::max(range, 1))) * 0.1f + base;
        SpawnAt(t, kObjectStoryShot, hand, {heading, speed, static_cast<float>(i % 7 + 5)});
    }
}

// 707: a run as long as the story program chose.
void UpdateChosenStoryDash(Jaspet& t) {
    t.FollowFloor();
    if (t.vx > 12.0f) t.vx = std::max(12.0f, t.vx - 0.5f);
    if (StepEndsIn(t, kStoryStand)) return;
    if (PartStarted(t, 1)) {
        t.vx = 15.0f;
        DashEffects(t, t.x + 80.0f * t.facing, t.y + 80.0f, t.facing);
    }
    if (t.part == 1) {
        DashTrail(t, t.facing);
        if (t.storyDashLength <= 0.0f) {
            t.NextPart();
            return;
        }
        t.storyDashLength -= 1.0f;
    }
    if (t.part == 2) t.vx = std::max(0.0f, t.vx - 0.5f);
}

// 708: a hop back with the launch the story program chose.
void UpdateStoryBackHop(Jaspet& t) {
    if (t.part == 0 || t.part == 3) t.FollowFloor();
    if (t.part == 3) t.vx = std::min(0.0f, t.vx + 2.0f);
    const auto behind = static_cast<std::int8_t>(-t.facing);
    if (!t.IsOnGround()) DashTrail(t, behind);
    if (t.part <= 2) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.vy = 0.0f;
            t.gravity = 0.0f;
            PutOnFloor(t);
            t.GotoPart(3);
            return;
        }
    }
    if (t.StepAnimation()) {
        t.SetAction(kStand);
        t.StopMotion();
        return;
    }
    if (PartStarted(t, 1)) {
        t.vx = t.storyJumpVelocityX;
        t.vy = t.storyJumpVelocityY;
        t.gravity = t.storyJumpGravity;
        DashEffects(t, t.x, t.y + 80.0f, behind);
    }
}

void EnterChargedAttack(Jaspet& t) {
    t.hitResult = 0;
    t.StopMotion();
}

// The hover count starts from 0, so every rush hovers its full 60 frames.
void EnterRisingRush(Jaspet& t) {
    EnterChargedAttack(t);
    t.actionCounters[3] = 0;
}

// 711 charges as long as its own row says (no earlier action's length carries over).
void EnterJumpFan(Jaspet& t) {
    EnterChargedAttack(t);
    t.actionCounters[0] = 0;
}

// The impact of 710's charge: the ring 902 at difficulties 2 and 3 (hitting at 3), else a
// flash.
void RushImpact(Jaspet& t) {
    const int difficulty = StoryCpuDifficulty();
    if (difficulty >= 2) {
        ShakeCamera(10.0f);
        t.PlayCharacterSound(kSoundImpact);
        Spawn(t, kObjectStoryRing, t.x + 79.0f * t.facing, t.y, kLayerBack,
              {0.0f, 0.0f, difficulty == 3 ? 1.0f : 0.0f});
        return;
    }
    Effect(t, kEffectImpact, t.x + 76.0f * t.facing, t.y, t.facing, kLayerBack);
    ShakeCamera(5.0f);
    t.PlayCharacterSound(kSoundImpact);
}

struct FanRow {
    std::int16_t chargeLength;
    std::int16_t hitsLeft;
    float rushSpeed;
    std::int16_t shots;
    float spread;
    float baseSpeed;
    std::int16_t speedRange;
};

// Every row's hits left is 1, at difficulty 0 too (the rush and the jump hit with the
// fighter's own frames at every difficulty).
constexpr std::array<FanRow, kDifficultyCount> kRisingRush = {{
    {150, 1, 25.0f, 10, 25.0f, 10.0f, 30},
    {120, 1, 25.0f, 15, 30.0f, 8.0f, 70},
    {90, 1, 30.0f, 20, 37.5f, 6.0f, 115},
    {60, 1, 30.0f, 30, 50.0f, 4.0f, 160},
}};

void LoadFanRow(Jaspet& t, const FanRow& row) {
    ChargeLength(t) = row.chargeLength;
    t.hitsLeft = row.hitsLeft;
    t.actionValues[0] = row.rushSpeed;
    t.actionCounters[1] = row.shots;
    t.actionValues[1] = row.spread;
    t.actionValues[2] = row.baseSpeed;
    t.actionCounters[2] = row.speedRange;
}

void FireFan(Jaspet& t, float centre) {
    ShotFan(t, t.actionCounters[1], centre, t.actionValues[1], t.actionValues[2],
            t.actionCounters[2]);
}

// 710: the charge, then a climb forward at 25 degrees behind a shot fan, slowing to a
// hover of 60 frames, and the fall.
void UpdateRisingRush(Jaspet& t) {
    if (t.part <= 2 || t.part == 6) {
        t.FollowFloor();
    } else if (FallAndLand(t, 6)) {
        return;
    }
    if (StoryCharge(t, true)) return;
    if (t.part == 3) {
        float& speed = t.actionValues[0];
        speed = std::max(5.0f, speed - 0.75f);
        t.SetVelocityPolar(-25.0f, speed);
        if (speed == 5.0f) {
            ++t.actionCounters[3];
            t.hitsLeft = 0;
            if (t.actionCounters[3] > 59) {
                t.gravity = 0.5f;
                t.NextPart();
                return;
            }
        }
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        RushImpact(t);
        LoadFanRow(t, kRisingRush[static_cast<std::size_t>(StoryCpuDifficulty())]);
    }
    if (PartStarted(t, 3)) {
        t.PlayCharacterSound(kSoundRush);
        t.SetVelocityPolar(-25.0f, t.actionValues[0]);
        FireFan(t, -25.0f);
        Spawn(t, kObjectStoryShot, t.x, t.y, kLayerFront, {0.0f, 0.0f, 3.0f});
        Spawn(t, kObjectStoryShot, t.x, t.y, kLayerFront, {0.0f, 0.0f, 4.0f});
        const WorldPoint hand = SpawnPoint(t);
        for (int i = 0; i < 30; ++i) {
            const float angle = 12.0f * static_cast<float>(i);
            Spawn(t, kObjectStrikeBloom, hand.x, hand.y,
                  SinDeg(angle) >= 0.0f ? kLayerBack : kLayerFront, {angle, 40.0f, 4.0f});
        }
        Effect(t, kEffectRelease, t.x, t.y, t.facing, kLayerBack);
    }
}

constexpr std::array<FanRow, kDifficultyCount> kJumpFan = {{
    {40, 1, 0.0f, 15, 30.0f, 10.0f, 30},
    {30, 1, 0.0f, 20, 35.0f, 8.0f, 70},
    {20, 1, 0.0f, 27, 40.0f, 5.0f, 150},
    {10, 1, 0.0f, 35, 45.0f, 3.0f, 220},
}};

// 711: the charge, a jump toward the opponent holding a hand orb, and a fan of shots down
// and forward from the top of the jump.
void UpdateJumpFan(Jaspet& t) {
    if (t.part <= 1 || t.part == 6) {
        t.FollowFloor();
    } else if (FallAndLand(t, 6)) {
        return;
    }
    if (StoryCharge(t, true)) return;
    if (t.part == 3 && t.vy < 0.0f) {
        t.PlayCharacterSound(kSoundTopOfJump);
        t.NextPart();
        return;
    }
    if (StepEndsIn(t, kStoryStand)) return;
    if (PartStarted(t, 1)) LoadFanRow(t, kJumpFan[static_cast<std::size_t>(StoryCpuDifficulty())]);
    if (PartStarted(t, 5)) FireFan(t, 45.0f);
    if (FrameStarted(t, 2, 2)) {
        t.PlayCharacterSound(kSoundJump);
        const float opponentX = t.target ? t.target->x : t.x;
        t.vx = t.facing * (opponentX - t.x) / 100.0f + Roll(50) * 0.1f;
        if (RandomInt(100) <= 50) t.vx = 2.0f;
        t.vy = 22.5f;
        t.gravity = 0.75f;
        const WorldPoint hand = SpawnPoint(t);
        SpawnAt(t, kObjectStoryShot, hand, {0.0f, 0.0f, 1.0f});
    }
}

struct BodyRushRow {
    std::int16_t chargeLength;
    std::int16_t hitsLeft;
    float rushSpeed;
    float orbSize;
};

constexpr std::array<BodyRushRow, kDifficultyCount> kBodyRush = {{
    {120, 4, 15.0f, 1.0f},
    {90, 5, 25.0f, 1.0f},
    {60, 6, 30.0f, 2.0f},
    {60, 7, 30.0f, 3.0f},
}};

void EnterBodyRush(Jaspet& t) {
    t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.actionCounters[4] = 0;
}

// 712: the charge, then a low rush behind the charge orb that hits every fourth frame until
// its hits are spent.
void UpdateBodyRush(Jaspet& t) {
    if (t.part == 3) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.vy = 0.0f;
            t.gravity = 0.0f;
            PutOnFloor(t);
            t.GotoPart(4);
            return;
        }
    } else {
        t.FollowFloor();
    }
    if (StoryCharge(t, true)) return;
    if (t.part == 3 && t.hitResult != 0 && ++t.actionCounters[4] > 3) {
        t.actionCounters[4] = 0;
        t.hitResult = 0;
    }
    if (t.part == 4) t.vx = std::max(0.0f, t.vx - 1.0f);
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) {
        const BodyRushRow& row = kBodyRush[static_cast<std::size_t>(StoryCpuDifficulty())];
        ChargeLength(t) = row.chargeLength;
        t.hitsLeft = row.hitsLeft;
        t.actionValues[0] = row.rushSpeed;
        t.actionValues[2] = row.orbSize;
    }
    if (FrameStarted(t, 2, 2)) {
        const WorldPoint hand = SpawnPoint(t);
        SpawnAt(t, kObjectStoryCharge, hand, {0.0f, 0.0f, 0.0f, t.actionValues[2]});
    }
    if (PartStarted(t, 3)) {
        t.PlayCharacterSound(kSoundBodyRush);
        t.vx = t.actionValues[0];
        t.vy = 4.0f;
        t.gravity = 0.4f;
        Spawn(t, kObjectStoryCharge, t.x, t.y, kLayerFront, {0.0f, 0.0f, 9.0f});
        Effect(t, kEffectRelease, t.x, t.y, t.facing, kLayerBack);
    }
}

struct VolleyRow {
    std::int16_t chargeLength;
    std::int16_t interval;
    std::int16_t shotsPerVolley;
    std::int16_t volleyEnd;
    std::int16_t risingTail;
    std::int16_t groundTail;
    float spreadStart;
    float baseSpeed;
    float speedRange;
    float spreadLimit;
};

constexpr std::array<VolleyRow, kDifficultyCount> kVolleys = {{
    {75, 4, 2, 180, 0, 90, 20.0f, 6.0f, 20.0f, 45.0f},
    {60, 3, 2, 210, 0, 90, 25.0f, 5.0f, 40.0f, 75.0f},
    {45, 3, 2, 210, 0, 60, 30.0f, 4.0f, 60.0f, 90.0f},
    {45, 3, 3, 240, 0, 60, 35.0f, 3.0f, 80.0f, 120.0f},
}};

void LoadVolleyRow(Jaspet& t) {
    const VolleyRow& row = kVolleys[static_cast<std::size_t>(StoryCpuDifficulty())];
    const bool rising = t.action == kStoryRisingVolley;
    ChargeLength(t) = row.chargeLength;
    t.actionCounters[1] = row.interval;
    t.actionCounters[2] = row.shotsPerVolley;
    t.actionCounters[3] = row.volleyEnd;
    t.actionCounters[4] = rising ? row.risingTail : row.groundTail;
    t.actionValues[0] = row.spreadStart;
    t.actionValues[1] = row.baseSpeed;
    t.actionValues[2] = row.speedRange;
    t.actionValues[3] = row.spreadLimit;
}

void VolleyShot(Jaspet& t, float heading, float speed, float colour) {
    const WorldPoint hand = SpawnPoint(t);
    Spawn(t, kObjectStoryArcShot, hand.x + t.facing * CosDeg(-heading) * 8.0f * speed,
          hand.y + SinDeg(-heading) * 8.0f * speed, kLayerFront, {heading, speed, colour});
}

// The rings at the volley's end: slow at difficulty 3, fast at 2 and 3.
void VolleyRings(Jaspet& t) {
    const int difficulty = StoryCpuDifficulty();
    if (difficulty == 3) {
        for (int i = 0; i < 30; ++i) {
            const float heading = 12.0f * static_cast<float>(i) + Roll(6);
            VolleyShot(t, heading, 2.0f + Roll(20) * 0.1f, static_cast<float>(i % 7));
        }
    }
    if (difficulty >= 2) {
        for (int i = 0; i < 30; ++i) {
            const float heading = 12.0f * static_cast<float>(i) + Roll(6);
            VolleyShot(t, heading, 9.0f + Roll(45) * 0.1f, static_cast<float>(i % 7));
        }
    }
}

// The volley of sequence 3; true when it moved on.
bool Volley(Jaspet& t) {
    const float along = t.vx * static_cast<float>(t.facing);
    const std::int8_t wall = t.CheckWall();
    if ((wall == 1 && along < 0.0f) || (wall == -1 && along > 0.0f)) t.vx = -t.vx;
    t.actionValues[0] = std::min(t.actionValues[3], t.actionValues[0] + 1.0f);
    const std::int16_t tick = t.partTicks;
    const float spread = t.actionValues[0];
    const auto width = static_cast<std::uint32_t>(2.0f * spread);
    const float turn = t.action == kStoryRisingVolley ? 90.0f : -90.0f;
    const std::int16_t interval = std::max<std::int16_t>(1, t.actionCounters[1]);
    if (tick <= t.actionCounters[3] && tick % interval == 0) {
        for (int i = 0; i < t.actionCounters[2]; ++i) {
            const float heading = Roll(width) - spread + turn;
            const float speed =
                Roll(static_cast<std::uint32_t>(std::max(1.0f, t.actionValues[2]))) * 0.1f +
                t.actionValues[1];
            VolleyShot(t, heading, speed, Roll(7));
        }
    }
    if (tick == t.actionCounters[3]) VolleyRings(t);
    if (tick < t.actionCounters[3] + t.actionCounters[4]) return false;
    t.NextPart();
    t.gravity = 0.15f;
    return true;
}

void UpdateStoryVolley(Jaspet& t) {
    const bool rising = t.action == kStoryRisingVolley;
    if (!rising || t.part <= 2 || t.part == 6) {
        t.FollowFloor();
    } else {
        t.vy -= t.gravity;
        if (t.part == 3) t.vy = std::max(1.0f, t.vy);
        if (LandIn(t, 6)) return;
    }
    if (StoryCharge(t, false)) return;
    if (t.part == 3 && Volley(t)) return;
    if (!rising && t.part == 4) {
        t.vx = t.vx > 0.0f ? std::max(0.0f, t.vx - 0.25f) : std::min(0.0f, t.vx + 0.25f);
    }
    if (StepEndsIn(t, kStand)) return;
    if (PartStarted(t, 1)) LoadVolleyRow(t);
    if (PartStarted(t, 3)) {
        t.FaceOpponent();
        t.PlayCharacterSound(kSoundVolley);
        t.vx = 2.0f + Roll(30) * 0.1f;
        if (rising) {
            t.vy = 7.5f;
            t.gravity = 0.5f;
        }
    }
}

constexpr Jaspet::Entry kStoryAttackEntries[] = {
    {kStoryDash, kStoryDash, nullptr, UpdateChosenStoryDash},
    {kStoryBackHop, kStoryBackHop, nullptr, UpdateStoryBackHop},
    {kStoryRisingRush, kStoryRisingRush, EnterRisingRush, UpdateRisingRush},
    {kStoryJumpFan, kStoryJumpFan, EnterJumpFan, UpdateJumpFan},
    {kStoryBodyRush, kStoryBodyRush, EnterBodyRush, UpdateBodyRush},
    {kStoryRisingVolley, kStoryGroundVolley, EnterChargedAttack, UpdateStoryVolley},
};

}  // namespace

namespace jaspet {

std::span<const Jaspet::Entry> StoryAttackActions() {
    return kStoryAttackEntries;
}

}  // namespace jaspet
