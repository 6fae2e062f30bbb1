// The lunge spell 606: a lunge behind a ring of ten shards 821; on a hit the camera locks on
// the opponent, Gorra holds it for 60 ticks, then runs a 300-tick barrage of streaks 856
// from both stage edges (rocking the stick lifts it), launches and drops. A miss falls, lands
// and stands.
#include <algorithm>

#include "battle/collision/hit_result.h"
#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_spell_steps.h"

namespace {
namespace gorra_spells_lunge_local {

using namespace fighter_kit;
using namespace gorra;

constexpr int kOwnSoundLunge = 21;
constexpr int kOwnSoundStreak = 22;
constexpr int kSoundLanding = 30;
constexpr float kLungeSpeedX = 60.0f;
constexpr float kLungeSpeedY = 16.0f;
constexpr float kLungeGravity = 0.15f;
constexpr float kMissSlowest = 5.0f;
constexpr std::int32_t kHoldTicks = 60;
constexpr std::int32_t kLungeBarrageTicks = 300;
constexpr std::int32_t kLaunchTicks = 40;
constexpr float kCameraZoom = 0.5f;
constexpr float kStageMiddle = 640.0f;
// Streaks come while Gorra is below these heights.
constexpr float kHighest = 1280.0f;
constexpr float kStreakBHighest = 960.0f;
constexpr std::int16_t kSpellTail = 60;

// The scratch words: the scripted counter counts down to streak A; scratch counters 2-5 are
// streak A's count, streak B's countdown and count, and the count of streaks C and D; the
// scratch float is the last stick direction.
std::int16_t& StreakATimer(Gorra& t) {
    return t.actionCounter();
}
std::int16_t& StreakACount(Gorra& t) {
    return t.actionCounters[1];
}
std::int16_t& StreakBTimer(Gorra& t) {
    return t.actionCounters[2];
}
std::int16_t& StreakBCount(Gorra& t) {
    return t.actionCounters[3];
}
std::int16_t& StreakCDCount(Gorra& t) {
    return t.actionCounters[4];
}
float& LastStick(Gorra& t) {
    return t.actionParam();
}

struct Point {
    float x;
    float y;
};

Point Opponent(const Gorra& t) {
    return t.target ? Point{t.target->x, t.target->y} : Point{t.x, t.y};
}

void EnterLungeSpell(Gorra& t) {
    std::fill(std::begin(t.actionCounters), std::end(t.actionCounters), 0);
    LastStick(t) = 0.0f;
    t.hitResult = 0;
    t.hitsLeft = 1;
    t.StopMotion();
}

void SpawnLungeStreak(Gorra& t, std::int16_t count, float y, float heading, float speed,
                      float part) {
    const bool fromRight = count % 2 == 0;
    const float params[] = {heading, speed, part};
    t.CreateObject(kObjectSpellStreak, fromRight ? 1380.0f : -100.0f, y,
                   static_cast<std::int8_t>(fromRight ? -1 : 1), kLayerFront, params, 3);
}

// Part 1: the lunge connected; the camera locks and Gorra takes the opponent's place.
bool LungeConnects(Gorra& t) {
    if (t.hitResult != kHitStaggered) return false;
    SpawnAt(t, kObjectSpellStreak, 0.0f, 0.0f, {0.0f, 0.0f, 0.0f});
    t.GotoPart(5);
    t.StopMotion();
    const Point opponent = Opponent(t);
    LockCameraX(true, opponent.x);
    LockCameraY(true, t.y);
    LockCameraZoom(true, kCameraZoom);
    t.x = opponent.x;
    t.y = opponent.y;
    return true;
}

// Parts 2 and 3: the miss falls, slowing to 5, and lands into part 4.
bool MissLands(Gorra& t) {
    t.vx = std::max(kMissSlowest, t.vx - 0.5f);
    if (!FallAndLand(t, 4)) return false;
    PlayCommonSound(kSoundLanding);
    return true;
}

// Part 5: held on the opponent for 60 ticks.
bool HoldsTheOpponent(Gorra& t) {
    const Point opponent = Opponent(t);
    LockCameraX(true, opponent.x);
    LockCameraY(true, opponent.y);
    t.x = opponent.x;
    t.y = opponent.y;
    if (t.partTicks < kHoldTicks) return false;
    t.NextPart();
    return true;
}

// Every change of the stick's side lifts Gorra by 1 (neutral keeps the last side).
void RockTheStick(Gorra& t) {
    float& last = LastStick(t);
    const auto stick = static_cast<float>(t.stickX);
    if (stick == 0.0f) return;
    if (last == 0.0f || (last > 0.0f) != (stick > 0.0f)) {
        last = stick;
        t.vy += 1.0f;
    }
}

void StreakA(Gorra& t, const Point& opponent) {
    if (--StreakATimer(t) > 0) return;
    std::int16_t& count = StreakACount(t);
    // The first streak comes from the edge nearer the opponent.
    if (count == 0 && opponent.x < kStageMiddle) {
        count = 1;
        StreakBCount(t) = 1;
        StreakCDCount(t) = 1;
    }
    if (t.y >= kHighest) return;
    t.PlayCharacterSound(kOwnSoundStreak);
    const float y = t.y - 100.0f + Roll(200);
    SpawnLungeStreak(t, count, y, 0.0f, 180.0f, 1.0f);
    ++count;
    StreakATimer(t) = static_cast<std::int16_t>(std::max(9, 45 - 4 * count));
}

void StreakB(Gorra& t) {
    if (t.partTicks < 30 || --StreakBTimer(t) > 0 || t.y >= kStreakBHighest) return;
    std::int16_t& count = StreakBCount(t);
    const auto heading = static_cast<float>(4 - RollSigned(8));
    const float y = t.y - 150.0f + Roll(300);
    SpawnLungeStreak(t, count, y, heading, 150.0f + count, 3.0f);
    ++count;
    StreakBTimer(t) = static_cast<std::int16_t>(std::max(10, 25 - 2 * count));
}

// Streaks C (from tick 60, every 14th) and D (from tick 90, every 16th) share their count.
void StreakCOrD(Gorra& t, std::int32_t from, std::int32_t every, float reach, float fastest) {
    if (t.partTicks < from || t.partTicks % every != 0 || t.y >= kHighest) return;
    std::int16_t& count = StreakCDCount(t);
    const auto heading = static_cast<float>(4 - RollSigned(8));
    const float speed = fastest + Roll(50);
    const float y = t.y - reach + Roll(static_cast<std::uint32_t>(2.0f * reach));
    SpawnLungeStreak(t, count, y, heading, speed, 2.0f);
    ++count;
}

// The finale: two beams up and down from the stage middle and a last hit on the opponent.
void Finale(Gorra& t, const Point& opponent) {
    const float y = t.y + 100.0f;
    const float up[] = {90.0f, 30.0f, 5.0f};
    const float down[] = {-90.0f, 30.0f, 5.0f};
    const float hit[] = {-90.0f, 30.0f, 4.0f};
    t.CreateObject(kObjectSpellStreak, kStageMiddle, y, 1, kLayerFront, up, 3);
    t.CreateObject(kObjectSpellStreak, kStageMiddle, y, 1, kLayerFront, down, 3);
    t.CreateObject(kObjectSpellStreak, opponent.x, y, 1, kLayerFront, hit, 3);
}

// Part 6: the barrage.
bool Barrage(Gorra& t) {
    RockTheStick(t);
    t.vy = std::min(15.0f, t.vy) - 0.1f;
    t.vx = std::max(-6.0f, t.vx);
    if (t.IsLanding()) t.vy = 0.0f;
    const Point opponent = Opponent(t);
    LockCameraX(true, opponent.x);
    LockCameraY(true, opponent.y);
    t.x = opponent.x;
    StreakA(t, opponent);
    StreakB(t);
    StreakCOrD(t, 60, 14, 250.0f, 180.0f);
    StreakCOrD(t, 90, 16, 400.0f, 200.0f);
    if (t.partTicks < kLungeBarrageTicks) return false;
    Finale(t, opponent);
    t.NextPart();
    return true;
}

// Part 7: the launch up to 1280 for 40 ticks, then the drop; the camera lets go.
bool LaunchLunge(Gorra& t) {
    const Point opponent = Opponent(t);
    t.x = opponent.x;
    t.vy = 40.0f;
    t.y = std::min(kHighest, t.y);
    if (t.partTicks < kLaunchTicks) return false;
    t.vy = -30.0f;
    t.gravity = 0.5f;
    t.NextPart();
    LockCameraX(false, opponent.x);
    LockCameraY(false, t.y);
    LockCameraZoom(false, kCameraZoom);
    return true;
}

bool BeforeTheStep(Gorra& t) {
    switch (t.part) {
        case 1:
            return LungeConnects(t);
        case 2:
        case 3:
            return MissLands(t);
        case 5:
            return HoldsTheOpponent(t);
        case 6:
            return Barrage(t);
        case 7:
            return LaunchLunge(t);
        case 8:
            return FallAndLand(t, 9);
        default:
            return false;
    }
}

// The lunge behind a ring of ten shards, the upper half in front of the fighters.
void Lunge(Gorra& t) {
    t.PlayCharacterSound(kOwnSoundLunge);
    t.vx = kLungeSpeedX;
    t.vy = kLungeSpeedY;
    t.gravity = kLungeGravity;
    for (int k = 0; k < 10; ++k) {
        const float heading = 30.0f + 36.0f * static_cast<float>(k);
        const float params[] = {heading, 15.0f, 1.0f};
        const std::int8_t layer = heading <= 180.0f ? kLayerFront : kLayerBack;
        t.CreateObject(kObjectShard, t.x, t.y, t.facing, layer, params, 3);
    }
}

void UpdateLungeSpell(Gorra& t) {
    const bool grounded = t.part == 0 || t.part == 4 || t.part == 9;
    if (grounded && t.FollowFloor()) return;
    ShowSpellBackdrop(t, kSpellBackdrop);
    if (BeforeTheStep(t)) return;
    if (t.StepAnimation()) {
        EndSpell(t, kSpellBackdrop, kSpellTail);
        return;
    }
    // The card is spent at 0:2, the opponent frozen at 0:4.
    if (FrameStarted(t, 0, 2)) {
        t.PlayCharacterSound(kOwnSoundStreak);
        SpawnAt(t, kObjectSpellStreak, 0.0f, 0.0f, {0.0f, 0.0f, 6.0f});
        SpendSpellCard(t);
    }
    if (FrameStarted(t, 0, 4)) AnnounceSpell(t, {-80.0f, 130.0f});
    if (PartStarted(t, 1)) Lunge(t);
    if (PartStarted(t, 2)) {
        t.vx *= 0.25f;
        t.vy = 2.0f;
    }
    // Part 5 reached by the animation is the end of a miss.
    if (PartStarted(t, 5)) t.SetAction(kStand);
}

constexpr Gorra::Entry kLungeSpellEntries[] = {
    {606, 606, EnterLungeSpell, UpdateLungeSpell},
};

}  // namespace gorra_spells_lunge_local
using namespace gorra_spells_lunge_local;
}  // namespace

namespace gorra {

std::span<const Gorra::Entry> LungeSpellActions() {
    return kLungeSpellEntries;
}

}  // namespace gorra
