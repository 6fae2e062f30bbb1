// The rushing spell 612 and its air form 662: 40 forward for up to 21 ticks with the glued
// effect 862 and dust every fifth tick, springing back off a guard, a hit without stagger
// or a wall.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_spell_steps.h"

namespace {

using namespace fighter_kit;
using namespace gorra;

constexpr float kSpellRushSpeed = 40.0f;
constexpr std::int32_t kSpellRushTicks = 20;
// The air form raises its dust only this close above the floor.
constexpr float kDustReach = 150.0f;

void EnterSpellRush(Gorra& t) {
    t.StopMotion();
    t.hitResult = 0;
    t.momentumFlag = 0;
    t.actionCounter() = 0;
    t.hitsLeft = 1;
}

void LaunchSpellRush(Gorra& t, bool air) {
    const float params[] = {0.0f, 0.0f};
    t.CreateObject(kObjectSpellRushTrail, t.x, t.y + 45.0f, t.facing, kLayerFront, params, 2);
    const float floor = t.GetFloorHeight();
    if (!air) {
        Effect(t, kEffectRushDust, t.x, t.y, t.facing, kLayerBack);
    } else if (t.y - floor <= kDustReach) {
        Effect(t, kEffectRushDust, t.x, floor, t.facing, kLayerBack);
    }
    t.SetVelocityPolar(0.0f, kSpellRushSpeed);
    t.PlayCharacterSound(kOwnSoundRush);
}

// Part 1: dust on the floor line; a guard, a hit without stagger or a wall springs it back.
bool RushSpringsBack(Gorra& t) {
    if (t.partTicks % 5 == 0) Effect(t, kEffectRushDust, t.x, 0.0f, t.facing, kLayerBack);
    if (t.hitResult != kHitGuarded && t.hitResult != kHitNoStagger && t.CheckWall() == 0) {
        return false;
    }
    t.NextPart();
    t.vx = -10.0f;
    t.vy = 14.0f;
    return true;
}

// After the rush: 612 falls in parts 2-3 and lands into 5, braking in part 4; 662 falls in
// parts 2-5 and lands into 6.
bool RushFallLands(Gorra& t, bool air) {
    if (t.part == 2 || t.part == 3) t.vx = std::min(0.0f, t.vx + 0.15f);
    if (!air) {
        if (t.part == 4) t.vx = std::max(0.0f, t.vx - 2.5f);
        if (t.part != 2 && t.part != 3) return false;
        t.vy -= 0.5f;
        return LandIn(t, 5);
    }
    if (t.part < 2 || t.part > 5) return false;
    t.vy -= 0.5f;
    return LandIn(t, 6);
}

template <bool kAir>
void UpdateSpellRush(Gorra& t) {
    const bool grounded = kAir ? t.part == 6 : (t.part == 0 || t.part == 4 || t.part == 5);
    if (grounded && t.FollowFloor()) return;
    if (t.part <= 1) ShowSpellBackdrop(t, kSpellBackdrop);
    if (t.part == 1 && RushSpringsBack(t)) return;
    if (RushFallLands(t, kAir)) return;
    if (StepEndsSpell(t)) return;
    if (!kAir && PartStarted(t, 5)) {
        t.SetAction(kStand);
        return;
    }
    if (kAir) {
        DeclareAt(t, 3, 0.0f, 115.0f);
    } else {
        DeclareAt(t, 3, -77.0f, 144.0f);
    }
    if (PartStarted(t, 1)) LaunchSpellRush(t, kAir);
    if (t.part == 1 && t.partTicks > kSpellRushTicks) {
        t.GotoPart(4);
        if (kAir) t.vx *= 0.5f;
    }
}

constexpr Gorra::Entry kSpellRushEntries[] = {
    {612, 612, EnterSpellRush, UpdateSpellRush<false>},
    {662, 662, EnterSpellRush, UpdateSpellRush<true>},
};

}  // namespace

namespace gorra {

std::span<const Gorra::Entry> RushSpellActions() {
    return kSpellRushEntries;
}

}  // namespace gorra
