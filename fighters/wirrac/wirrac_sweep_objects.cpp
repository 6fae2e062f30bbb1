// The sweeping wave 822 of skill 550 / 551 (skill index 10): the burst at the fighter (parts
// 0 and 4, cut short when the fighter is hit), the piece that follows it (part 8) and the
// wave itself (parts 12 and 13, 9-11 the weaker one) that rolls out for its lifetime
// (parameter 3) or until spent, kicking up dust, re-arming every 6 ticks, then slows, shrinks
// and fades. Parts 1, 2, 5 and 6 are flying pieces that wear down their speed.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"

namespace {
namespace wirrac_sweep_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

constexpr std::int8_t kSweepSkillIndex = 10;
constexpr std::int32_t kLostClash = 4;
constexpr std::int32_t kGrazed = 6;
constexpr std::int32_t kSurvivedClash = 8;
constexpr std::int16_t kBurstEndFrame = 9;

void EnterSweep(Object& o) {
    o.skillSlot = kSweepSkillIndex;
    GotoStartPart(o);
    switch (o.part) {
        case 0:
        case 1:
        case 4:
        case 5:
        case 9:
        case 10:
        case 11:
            o.hitsLeft = 1;
            break;
        case 12:
        case 13:
            o.hitsLeft = 3;
            break;
        default:
            break;
    }
}

bool OwnerHit(Object& o) {
    return o.CheckOwnerHit(0, 2, 5);
}

void RunBurst(Object& o) {
    if (o.frame >= kBurstEndFrame) return;
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (OwnerHit(o)) {
        o.SetFrame(kBurstEndFrame);
        o.hitsLeft = 0;
    }
}

void RunPiece(Object& o) {
    o.CheckGrazed(0);
    o.CheckBulletClash(2);
    EnsureParams(o, 4);
    o.params[1] = std::max(1.0f, o.params[1] - 0.25f);
    PolarVelocity(o);
    if (OwnerHit(o)) {
        o.GotoPart(3);
        o.hitsLeft = 0;
        return;
    }
    if ((o.part == 2 || o.part == 6) && o.partTicks >= o.Param(3)) o.NextPart();
}

// False when the frame's program stops.
bool RunWave(Object& o) {
    const bool strong = o.part >= 12;
    std::int16_t& spent = o.counters[0];
    if (spent == 0) {
        o.CheckGrazed(strong ? 10 : 0);
        if (OwnerHit(o)) {
            Die(o);
            return false;
        }
        if (o.partTicks >= o.Param(3) || o.hitsLeft < 1) {
            o.hitsLeft = 0;
            spent = 1;
        }
        o.CheckBulletClash(strong ? 3 : 2);
        const std::int32_t r = o.hitResult;
        if (strong && (r == kGrazed || r == kSurvivedClash || r == kLostClash)) {
            spent = 1;
            o.hitsLeft = 0;
        }
        if (strong) ReArm(o, 6, o.counters[1]);
        if (Draw(100) < 21) {
            const float angle = DrawF(360);
            const float speed = 6.0f + DrawF(3);
            Spawn(o, kObjectAura, o.x, FloorUnder(o), o.facing,
                  angle <= 180.0f ? kLayerFront : kLayerBack, angle, speed, kAuraOtherDust);
        }
    }
    if (spent == 1) {
        EnsureParams(o, 2);
        o.params[1] *= 0.92f;
        ScaleBy(o, 0.97f);
        if (Fades(o, 15, 15)) return false;
    }
    PolarVelocity(o);
    return true;
}

bool RunSweepPart(Object& o) {
    switch (o.part) {
        case 0:
        case 4:
            RunBurst(o);
            return true;
        case 1:
        case 2:
        case 5:
        case 6:
            RunPiece(o);
            return true;
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
            return RunWave(o);
        default:
            return true;
    }
}

void UpdateSweep(Object& o) {
    if (!RunSweepPart(o)) return;
    Move(o);
    if (StepOrDie(o)) return;
    for (const std::int16_t ending : {1, 4, 5, 8, 9}) {
        if (PartJustBegun(o, ending)) {
            Die(o);
            return;
        }
    }
}

constexpr Object::Entry kWirracSweepObjects[] = {
    {kObjectSweep, kObjectSweep, EnterSweep, UpdateSweep},
};

}  // namespace wirrac_sweep_objects_local
using namespace wirrac_sweep_objects_local;
}  // namespace

namespace wirrac {

std::span<const WirracObject::Entry> SweepObjects() {
    return kWirracSweepObjects;
}

}  // namespace wirrac
