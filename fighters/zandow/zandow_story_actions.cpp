// Zandow's story actions: the declaration 770, the scatter of orbs 710 and the ring burst 711
// that fires them, the rockfall 720, the converging ring 730, the story swap 732, the drop
// 795 and the entrances 797 and 798 (the poses 740 and 750 are the framework's).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "effects/common_sound.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/zandow/zandow_attack_steps.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_story.h"

namespace {

using namespace zandow;
using namespace fighter_kit;

constexpr std::int32_t kPatternPartTicks = 120;
constexpr int kSoundLanding = 30;
constexpr int kSoundLaunch = 31;
constexpr int kOwnSoundScatter = 1;
constexpr int kOwnSoundConverge = 12;
constexpr int kOwnSoundStorySwap = 13;
constexpr int kOwnSoundStoryBurst = 18;
constexpr int kOwnSoundRockfall = 19;
constexpr int kOwnSoundRockCalled = 53;
constexpr int kDeclarationBackdrop = 2;

float OpponentX(const Zandow& t) {
    return t.target ? t.target->x : t.x;
}
float OpponentY(const Zandow& t) {
    return t.target ? t.target->y : t.y;
}

// The long middle part of the pattern actions moves on after its 120 frames (part ticks
// 0-119); tested after the step.
void EndLongPart(Zandow& t) {
    if (t.part == 1 && t.partTicks >= kPatternPartTicks) t.NextPart();
}

void EnterPattern(Zandow& t) {
    t.StopMotion();
    t.actionCounters[0] = 0;
}

// 770: the pattern card declared at 0:8, full health, the story AI at its first step.
void UpdateDeclaration(Zandow& t) {
    if (StepEndsIn(t, kStoryStand)) return;
    if (!FrameStarted(t, 0, 8)) return;
    DeclareStoryPattern(t, kDeclarationBackdrop);
}

// 710: orbs 900 placed around the opponent through part 1, one every interval, each
// waiting twice as many frames longer than the one before it once 711 fires them.
float RandomOffset(float centre, float cosOrSin, float radius, float least) {
    return std::max(least, centre + cosOrSin * radius);
}

void PlaceScatterOrb(Zandow& t) {
    t.PlayCharacterSound(kOwnSoundScatter);
    const float radius = Roll(150) + 50.0f;
    t.actionValues[2] = radius;
    const float x = RandomOffset(OpponentX(t), CosDeg(Roll(360)), radius, -50.0f);
    const float y = RandomOffset(OpponentY(t), SinDeg(Roll(360)), radius, -150.0f);
    Spawn(t, kObjectStoryOrb, x, y, kLayerFront,
          {0.0f, 2.0f * static_cast<float>(t.actionCounters[0]), 0.0f});
    ++t.actionCounters[0];
}

void UpdateScatter(Zandow& t) {
    if (StepEndsIn(t, kStoryStand)) return;
    EndLongPart(t);
    if (PartStarted(t, 1))
        t.actionCounters[3] = static_cast<std::int16_t>(ByDifficulty<int>({20, 15, 10, 10}));
    const std::int16_t interval = std::max<std::int16_t>(1, t.actionCounters[3]);
    if (t.part == 1 && t.partTicks % interval == 0) PlaceScatterOrb(t);
}

// 711: at frame 10 the signal that fires the orbs, a ring of chips and a flash ahead.
void EnterRingBurst(Zandow& t) {
    EnterPattern(t);
    t.actionCounters[1] = 0;
}

void UpdateRingBurst(Zandow& t) {
    if (t.actionCounters[0] >= 1) ++t.actionCounters[1];
    if (StepEndsIn(t, kStoryStand)) return;
    if (!AtFrame(t, 10)) return;
    t.PlayCharacterSound(kOwnSoundStoryBurst);
    t.actionCounters[0] = 1;
    const float x = t.x + 112.0f * t.facing;
    const float lastAngle = ThrowRing(t, x, t.y, 8, 40, 13.0f);
    Spawn(t, kObjectStoryOrb, x, t.y, kLayerFront, {lastAngle, 13.0f, 6.0f});
}

// 720: the slowing field under the opponent, then a rock dropped on it.
void UpdateRockfall(Zandow& t) {
    if (StepEndsIn(t, kStoryStand)) return;
    EndLongPart(t);
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(kOwnSoundRockfall);
        ThrowRing(t, t.x, t.y, 8, 40, 13.0f);
        Spawn(t, kObjectRockfall, OpponentX(t), t.y, kLayerFront, {0.0f, 10.0f, 0.0f});
        Spawn(t, kObjectRockfall, OpponentX(t), t.y, kLayerBack, {0.0f, 10.0f, 4.0f});
    }
    if (FrameStarted(t, 2, 3)) {
        const float fall = ByDifficulty<float>({-50.0f, -60.0f, -70.0f, -80.0f});
        const float part = ByDifficulty<float>({10.0f, 11.0f, 12.0f, 13.0f});
        Spawn(t, kObjectRockfall, OpponentX(t), 1000.0f, kLayerFront, {0.0f, fall, part});
        t.PlayCharacterSound(kOwnSoundRockCalled);
    }
}

// 730: shots 902 on a circle of 500 around the opponent's middle, flying in.
struct ConvergeRing {
    int count;
    float step;
    float turn;         // added to every angle
    float headingTurn;  // added to the shot's heading
    bool inward;        // placed opposite the heading (p = -(t + 180)) or along it (p = -t)
    float speed;
};

void ThrowConvergeRing(Zandow& t, const ConvergeRing& ring, float base, float spread) {
    const float centreX = OpponentX(t);
    const float centreY = OpponentY(t) + 100.0f;
    for (int k = 0; k < ring.count; ++k) {
        const float angle = ring.step * static_cast<float>(k) + base + ring.turn;
        const float p = ring.inward ? -(angle + 180.0f) : -angle;
        const float x = centreX + t.facing * CosDeg(p) * 500.0f;
        const float y = centreY + SinDeg(p) * 500.0f;
        Spawn(t, kObjectConvergeShot, x, y, kLayerFront,
              {spread + angle + ring.headingTurn, ring.speed, 0.0f});
    }
}

void UpdateConverge(Zandow& t) {
    if (StepEndsIn(t, kStoryStand)) return;
    EndLongPart(t);
    if (!PartStarted(t, 1)) return;
    t.PlayCharacterSound(kOwnSoundConverge);
    const float base = Roll(360);
    const float spread = Roll(20) - 10.0f;
    switch (StoryCpuDifficulty()) {
        case 0:
            ThrowConvergeRing(t, {6, 60.0f, 0.0f, 0.0f, true, 5.0f}, base, spread);
            break;
        case 1:
            ThrowConvergeRing(t, {8, 45.0f, 0.0f, 0.0f, true, 5.0f}, base, spread);
            break;
        case 2:
            ThrowConvergeRing(t, {12, 30.0f, 0.0f, 0.0f, true, 5.0f}, base, spread);
            break;
        default:
            ThrowConvergeRing(t, {8, 45.0f, 0.0f, 180.0f, false, 6.0f}, base, spread);
            ThrowConvergeRing(t, {8, 45.0f, 22.5f, 0.0f, true, 4.0f}, base, spread);
            break;
    }
}

// 732: the swap of places marked by orbs 930, without a wait, spirit or card gauge, and
// without turning to the opponent afterwards.
void EnterStorySwap(Zandow& t) {
    EnterPattern(t);
    t.actionCounters[4] = 0;
}

void UpdateStorySwap(Zandow& t) {
    if (t.part == 3) t.FollowFloor();
    if (StepEndsIn(t, kStoryFall)) return;
    if (PartStarted(t, 3)) {
        t.SetAction(t.IsOnGround() ? kStoryStand : kStoryFall);
        return;
    }
    if (PartStarted(t, 4)) {
        t.SetAction(kStoryStand);
        return;
    }
    if (FrameStarted(t, 0, 2)) {
        Spawn(t, kObjectSwapMarker, t.x, t.y + 100.0f, kLayerBack, {0.0f, 0.0f, 0.0f});
        Spawn(t, kObjectSwapMarker, t.x, t.y + 100.0f, kLayerBack, {0.0f, 1.0f, 0.0f});
    }
    if (PartStarted(t, 2)) {
        SwapPlaces(t, kObjectSwapMarker);
        t.PlayCharacterSound(kOwnSoundStorySwap);
        t.actionCounters[4] = 1;
    }
    if (FrameStarted(t, 4, 1)) t.gravity = 0.5f;
}

// 797 and 798: a leap in from an edge, braking to a stop at x 480 or 800.
void EnterEntrance(Zandow& t) {
    t.StopMotion();
    PlayCommonSound(kSoundLaunch);
    t.vx = 12.0f;
    t.actionCounters[0] = 0;
    t.vy = 0.0f;
    t.gravity = 0.5f;
}

void UpdateEntrance(Zandow& t) {
    const bool fromLeft = t.action == kStoryEnterLeft;
    const float stop = fromLeft ? 480.0f : 800.0f;
    if (t.part <= 2) {
        t.vy -= t.gravity;
        if (t.IsLanding()) {
            t.GotoPart(3);
            PlayCommonSound(kSoundLanding);
            t.y = t.GetFloorHeight();
            t.vy = 0.0f;
            return;
        }
    } else if (t.part == 3) {
        t.vx -= 0.75f;
        if (t.vx < 0.0f) {
            t.vx = 0.0f;
            t.x = stop;
        }
        t.x = fromLeft ? std::min(t.x, stop) : std::max(t.x, stop);
    }
    StepEndsIn(t, fromLeft ? kStand : kStoryStand);
}

constexpr Zandow::Entry kStoryActionEntries[] = {
    {kStoryScatter, kStoryScatter, EnterPattern, UpdateScatter},
    {kStoryRingBurst, kStoryRingBurst, EnterRingBurst, UpdateRingBurst},
    {kStoryRockfall, kStoryRockfall, EnterPattern, UpdateRockfall},
    {kStoryConverge, kStoryConverge, EnterPattern, UpdateConverge},
    {kStorySwap, kStorySwap, EnterStorySwap, UpdateStorySwap},
    {kStoryDeclaration, kStoryDeclaration, nullptr, UpdateDeclaration},
    {kStoryDrop, kStoryDrop, nullptr, [](Zandow& t) { UpdateStoryDrop(t, true); }},
    {kStoryEnterLeft, kStoryEnterRight, EnterEntrance, UpdateEntrance},
};

}  // namespace

namespace zandow {

std::span<const Zandow::Entry> StoryActions() {
    return kStoryActionEntries;
}

}  // namespace zandow
