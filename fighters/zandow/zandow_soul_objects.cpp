// The objects of slot 3's skills: the snaking shot 825 of the fan, the hovering mine 827
// that the follow-up window arms, and the life-draining strike 830 whose hit frees souls
// that fly home to heal the fighter.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "engine/core/random.h"
#include "fighters/zandow/zandow.h"
#include "fighters/zandow/zandow_ids.h"
#include "fighters/zandow/zandow_object.h"
#include "fighters/zandow/zandow_object_steps.h"

namespace {

using namespace zandow;
using namespace object_kit;
using Object = ZandowObject;
using fighter_kit::SkillLevel;

// Leaves a margin of 200 on each side of the 1280 wide stage, and far more height, so a shot that
// snakes out of view can still come back.
bool OutsideTallField(const Object& o) {
    return o.x < -200.0f || o.x > 1480.0f || o.y < -600.0f || o.y > 1860.0f;
}

// Part 1 of the snaking shots and mines: a spark thrown out on its heading.
void StartSpark(Object& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.rotationZ = static_cast<float>(RandomInt(360));
    SetScale(o, 1.25f);
}

// 825.
bool FanSkill(std::int16_t action) {
    return action >= 560 && action <= 564;
}
constexpr SnakeRules kFanShot = {3, 5, true, 9, 0, FanSkill, 1, 0.0f};

void EnterFanShot(Object& o) {
    // Comes before GotoStartPart and the reads of params below, which count on three values being
    // there.
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.skillSlot = 3;
    GotoStartPart(o);
    if (o.part == 0) {
        o.AttachRibbonTrail(kObjectFanTrail, 20.0f, 30, 2, 2);
        StartWobble(o);
        o.SetVelocityPolar(o.params[0], o.params[1]);
    } else if (o.part == 1) {
        StartSpark(o);
    }
}
void UpdateFanShot(Object& o) {
    if (EndedByResult(o) || OutsideTallField(o)) {
        Die(o);
        return;
    }
    // A false from a part's step ends the update here, before the animation is stepped.
    if (o.part == 0 && !SnakeFlight(o, kFanShot)) return;
    if (o.part == 1 && !SparkDrift(o)) return;
    StepOrDie(o);
}

// 827: part 0 hovers; the window turns it into part 2 (or 3 from level 2, lingering longer
// from level 3) which strikes.
void EnterMine(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = 7;
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            o.AttachRibbonTrail(kObjectMineTrail, 20.0f, 30, 2, 2);
            o.SetVelocityPolar(o.params[0], o.params[1]);
            break;
        case 1:
            StartSpark(o);
            break;
        case 2:
        case 3:
            // The hit is handed out in the striking parts alone; a mine entering part 0 is given
            // none here.
            o.hitsLeft = 1;
            break;
        default:
            break;
    }
}
// True while the owner is on the first frame of a new mine skill. Hover then bursts the old mine,
// so mines from separate uses do not pile up.
bool OwnerRestartsMines(const Zandow& owner) {
    return (owner.action == 565 || owner.action == 566) && owner.part == 0 && owner.frame == 0;
}
// The window is tested first, so a mine on its last tick still becomes a strike. The strike is a
// new object and this one dies, which is why each ending returns false and skips the animation
// step.
bool Hover(Object& o) {
    const Zandow& owner = o.Owner();
    const int level = SkillLevel(owner, 7);
    if (owner.followUpWindow != 0) {
        SpawnHere(o, kObjectMine, 0.0f, 1.0f, level >= 2 ? 3.0f : 2.0f);
        SpawnHere(o, kObjectAfterglow, 0.0f, 0.4f, 2.0f);
        Die(o);
        return false;
    }
    HoverSteer(o);
    const bool knockedOut = owner.hp < 1 || (o.target && o.target->hp < 1);
    if (knockedOut) {
        BurstOfEight(o, kObjectMine, BurstSpeed::kSlow, 1);
        Die(o);
        return false;
    }
    // The lifetime grows with the level: 360 ticks at level 0, 420 at level 1, 540 at level 3.
    if (o.partTicks < 360 + 60 * level && !OwnerRestartsMines(owner)) return true;
    BurstOfEight(o, kObjectMine, BurstSpeed::kSlow, 1);
    SpawnHere(o, kObjectAfterglow, o.vx, o.vy, 0.0f);
    Die(o);
    return false;
}
bool RunMinePart(Object& o) {
    switch (o.part) {
        case 0:
            return Hover(o);
        case 1:
            return SparkDrift(o);
        case 2:
            return Linger(o, 15);
        case 3:
            // With the 15 ticks of part 2, the strike lingers 15 below level 2, 25 at level 2 and
            // 40 from level 3.
            return Linger(o, SkillLevel(o.Owner(), 7) >= 3 ? 40 : 25);
        default:
            return true;
    }
}
void UpdateMine(Object& o) {
    if (EndedByResult(o) || OutsideWideField(o)) {
        Die(o);
        return;
    }
    if (RunMinePart(o)) StepEndingAtParts1And2(o);
}

// 830: parts 0, 4 and 5 the strike, 1 a soul, 2 the burst that frees souls, 3 a soul's
// sparkle, 6 and 7 the window's copies.
void EnterDrain(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = 11;
    GotoStartPart(o);
    switch (o.part) {
        case 0:
        case 4:
        case 5:
        case 6:
            o.hitsLeft = 1;
            break;
        case 1:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            SetScale(o, 1.55f);
            break;
        case 2: {
            const int level = SkillLevel(o.Owner(), 11);
            // The second parameter is the guard mark set by Strike. At level 2 a hit frees 9 souls
            // and a guarded strike 3. They start in part 1, which spawns nothing on entry, so the
            // chain stops there.
            const int souls = o.params[1] == 0.0f ? 3 * level + 3 : level + 1;
            for (int i = 0; i < souls; ++i) {
                const float p0 = static_cast<float>(RandomInt(360));
                const float p1 = static_cast<float>(RandomInt(8) + 6);
                SpawnHere(o, kObjectDrain, p0, p1, 1.0f);
            }
            break;
        }
        case 3:
            o.SetVelocityPolar(o.params[0], o.params[1]);
            SetScale(o, 1.5f);
            break;
        default:
            break;
    }
}
// The first hit frees souls at the target; the first guard frees fewer.
bool Strike(Object& o) {
    if (o.CheckOwnerHit(0, 4, 5)) {
        Die(o);
        return false;
    }
    // One latch serves both results, so a strike frees a single set of souls even if its hit
    // result stays set for many ticks.
    if (o.counters[0] == 0 && (o.hitResult == 1 || o.hitResult == 2) && o.target) {
        const float guarded = o.hitResult == 2 ? 1.0f : 0.0f;
        Spawn(o, kObjectDrain, o.target->x, o.target->y + 100.0f, o.facing, kLayerFront, 0.0f,
              guarded, 2.0f);
        o.counters[0] = 1;
    }
    o.CheckGrazed(0);
    return true;
}
bool Soul(Object& o) {
    const int level = SkillLevel(o.Owner(), 11);
    // The last rule grows with the level: 270 at level 1, 390 at level 3.
    const SoulRules rules = {0.96f, 0.5f, 1.0f, 15, 210 + 60 * level};
    if (!HomingSoul(o, rules)) return false;
    if (o.SpawnFollowUps()) {
        Die(o);
        return false;
    }
    return true;
}
bool RunDrainPart(Object& o) {
    switch (o.part) {
        case 0:
        case 4:
        case 5:
            return Strike(o);
        case 1:
            return Soul(o);
        case 2:
            ScaleBy(o, 0.97f);
            return !FadeOut(o, 15);
        case 3:
            ScaleBy(o, 0.99f);
            o.SetVelocityPolar(o.params[0], o.params[1]);
            // The speed decays after it is used, so the first tick flies at full speed.
            // SetVelocityPolar must run again each tick, or the decay would never reach the
            // velocity.
            o.params[1] *= 0.97f;
            return !FadeOut(o, 10);
        case 6:
            // Stays whole for 30 ticks, then gives up its hit before it shrinks, so the fading
            // copy cannot strike.
            if (o.partTicks < 30) return true;
            o.hitsLeft = 0;
            ScaleBy(o, 0.95f);
            return !FadeOut(o, 10);
        case 7:
            o.params[1] *= 0.8f;
            ScaleUp(o, o.params[1]);
            return !FadeOut(o, 6);
        default:
            return true;
    }
}
void UpdateDrain(Object& o) {
    if (EndedByResult(o)) {
        Die(o);
        return;
    }
    if (!RunDrainPart(o)) return;
    Move(o);
    if (StepOrDie(o)) return;
    // The parts are separate looks, not one sequence. A strike that plays through part 0 would run
    // on into part 1 and fly off as a soul, so reaching one of these parts by the step ends the
    // object.
    for (const std::int16_t part : {1, 2, 4, 6}) {
        if (PartJustBegun(o, part)) {
            Die(o);
            return;
        }
    }
}

constexpr ZandowObject::Entry kZandowSoulObjects[] = {
    {kObjectFanShot, kObjectFanShot, EnterFanShot, UpdateFanShot},
    {kObjectMine, kObjectMine, EnterMine, UpdateMine},
    {kObjectDrain, kObjectDrain, EnterDrain, UpdateDrain},
};

}  // namespace

namespace zandow {

std::span<const ZandowObject::Entry> SoulObjects() {
    return kZandowSoulObjects;
}

}  // namespace zandow
