// The objects of slot 2's skills: the orb 820 that marks the fighter and the opponent until
// the swap is done (with its flashes, sparks and a falling shot), and the slowing zone 821
// that rises as a flash, then lies on the floor holding the opponent's steps to a fifth.
#include <algorithm>
#include <cmath>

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

}  // namespace

namespace zandow {

// 820: parts 0 the mark, 1 and 2 flashes, 3 sparks, 4 a falling shot, 5 its trail.
void EnterMarkerOrb(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = 2;
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            SetAlpha(o, 0);
            break;
        case 1:
            // Each spark gets a random heading and a speed of at least 10, which part 3 reads back
            // as its first two parameters. The third parameter, 3, is the part the new object
            // starts in.
            for (int i = 0; i < 12; ++i) {
                const float p0 = static_cast<float>(RandomInt(360));
                const float p1 = static_cast<float>(RandomInt(30) + 10);
                SpawnHere(o, o.action, p0, p1, 3.0f);
            }
            break;
        case 3:
            SetScale(o, static_cast<float>(RandomInt(15)) * 0.1f + 0.5f);
            break;
        case 4:
            o.hitsLeft = 1;
            break;
        case 5:
            o.vy = 4.0f;
            break;
        default:
            break;
    }
}

}  // namespace zandow

namespace {

// The marks outlive neither action 731 nor the range 540 to 544: once the owner is in any other
// action, for instance after being struck, RunMark lets them go.
bool SwapActionRuns(const Zandow& owner) {
    constexpr std::int16_t kStorySwap = 731;
    return (owner.action >= 540 && owner.action <= 544) || owner.action == kStorySwap;
}

// The mark stays 100 above the feet of its fighter until the swap is done, then swells away.
bool RunMark(Object& o) {
    // counters[0] is 0 while the mark follows its fighter and 2 once it has been let go. Nothing
    // sets it back, and the early return keeps a released mark where it last stood while it swells
    // and fades.
    o.rotationZ += 2.0f;
    if (o.counters[0] == 2) {
        ScaleUp(o, 0.05f);
        return !FadeOut(o, 10);
    }
    FadeIn(o, 20);
    ScaleUp(o, 0.005f);
    const Zandow& owner = o.Owner();
    // The swap skill spawns two orbs that differ in this parameter: 0 follows the owner, 1 follows
    // the opponent. The target may be null, and then the mark keeps its place.
    const Character* marked = o.params[1] == 0.0f ? &owner : o.target;
    if (marked) {
        o.x = marked->x;
        o.y = marked->y + 100.0f;
    }
    // The swap sets actionCounters[4] to 1 in the tick it happens, and its set-up clears it again.
    // Leaving the action is tested as well, so a swap that is broken off does not leave its marks
    // behind.
    if (!SwapActionRuns(owner) || owner.actionCounters[4] == 1) o.counters[0] = 2;
    return true;
}

bool RunFallingShot(Object& o) {
    // A trail piece (part 5) appears on every tenth tick, up to about 25 away on either axis. It
    // goes on the back layer, behind the shot.
    if (o.partTicks % 10 == 0) {
        const float dx = static_cast<float>(RandomInt(50)) - 25.0f;
        const float dy = static_cast<float>(RandomInt(50)) - 25.0f;
        Spawn(o, kObjectOrb, o.x + dx, o.y + dy, o.facing, kLayerBack, 0.0f, 0.0f, 5.0f);
    }
    if (o.CheckOwnerHit(0, 1, 1)) {
        BurstOfEight(o, kObjectShell, BurstSpeed::kSlow, 2);
        Die(o);
        return false;
    }
    // Follow-ups take the shot's place, so it dies here without the burst that a contact or the
    // time limit gives.
    if (o.SpawnFollowUps()) {
        Die(o);
        return false;
    }
    // Positive vy points up, so this slows the fall a little each tick. Over 30 ticks it adds 1.5.
    o.vy += 0.05f;
    if (o.hitResult != 0 || o.partTicks >= 30) {
        BurstOfEight(o, kObjectShell, BurstSpeed::kSlow, 2);
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

}  // namespace

namespace zandow {

bool RunMarkerFlashOrSparks(Object& o) {
    switch (o.part) {
        case 1:
            if (o.frame == 0) {
                ScaleUp(o, 0.2f);
                return true;
            }
            // After frame 0 the flash flattens while it fades: it widens slowly and loses 5
            // percent of its height per tick, which leaves about 60 percent after ten ticks.
            o.scaleX += 0.02f;
            o.scaleY *= 0.95f;
            return !FadeOut(o, 10);
        case 2:
            ScaleUp(o, 0.3f);
            return !FadeAway(o, 10, 11);
        case 3:
            // The velocity is rebuilt from the parameters each tick, so the heading stays fixed
            // and the speed falls in params[1]. A spark starting at 20 moves at 20, then 18, then
            // 16.2.
            o.SetVelocityPolar(o.params[0], o.params[1]);
            o.params[1] *= 0.9f;
            ScaleBy(o, 0.99f);
            if (FadeAway(o, 10, 11)) return false;
            Move(o);
            return true;
        default:
            return true;
    }
}

}  // namespace zandow

namespace {

bool RunOrbPart(Object& o) {
    switch (o.part) {
        case 0:
            return RunMark(o);
        case 4:
            return RunFallingShot(o);
        case 5:
            if (FadeOut(o, 13)) return false;
            ScaleBy(o, 0.94f);
            o.vy -= 0.1f;
            Move(o);
            return true;
        default:
            return RunMarkerFlashOrSparks(o);
    }
}

void UpdateOrb(Object& o) {
    if (EndedByResult(o)) {
        Die(o);
        return;
    }
    // A part returns false when it has ended the object or its fade is over, and the animation
    // must not be stepped after that.
    if (RunOrbPart(o)) StepOrDie(o);
}

// 821: parts 0 the rising flash, 1 the strike that opens the zone, 2 and 3 the zone's two
// layers, 4 a flash.
void EnterZoneObject(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = 6;
    GotoStartPart(o);
    switch (o.part) {
        case 1:
            o.hitsLeft = 1;
            o.values[0] = 1.0f;
            break;
        case 2:
        case 3:
            // The first parameter carries the zone's width. RunZone measures its reach from
            // scaleX, so this value decides how far the slowing extends as well as how wide the
            // layer looks.
            o.scaleX = o.params[0];
            break;
        case 4:
            o.values[0] = 0.35f;
            break;
        default:
            break;
    }
}

bool RunRisingFlash(Object& o) {
    ScaleBy(o, 0.9f);
    // The test is for equality so that the opening and its debris come once. By then the flash has
    // shrunk to about 7 percent of its size, and from here on it fades.
    if (o.partTicks == 25) {
        SpawnHere(o, kObjectZone, o.params[0], 0.0f, 1.0f);
        for (int k = 0; k < 8; ++k) {
            // The headings lie 60 apart with up to 30 of scatter. For k from 0 to 2 they stay
            // within 30 to 180 and the debris goes in front; from k = 3, at 210 and more, it goes
            // behind.
            const float heading = static_cast<float>(30 + 60 * k + RandomInt(30));
            const std::int8_t layer =
                heading >= 0.0f && heading <= 180.0f ? kLayerFront : kLayerBack;
            Spawn(o, kObjectDebris, o.x, o.y, o.facing, layer, heading, 10.0f, 2.0f);
        }
    }
    return o.partTicks < 25 || !FadeOut(o, 10);
}

bool RunOpening(Object& o) {
    o.CheckGrazed(0);
    // The opening can strike during its first ticks only. From tick 4 it has no hits left,
    // although the pool goes on opening.
    if (o.partTicks >= 4) o.hitsLeft = 0;
    return OpenPool(o, o.params[0]);
}

// A new cast clears the old zone. The cast that laid a zone is well past frame 0 by the time the
// zone exists, so it does not end its own.
bool OwnerRestartsZone(const Zandow& owner) {
    return (owner.action == 545 || owner.action == 546) && owner.part == 0 && owner.frame == 0;
}

bool RunZone(Object& o) {
    const bool lower = o.part == 2;
    ScrollWater(o, o.params[0]);
    const Zandow& owner = o.Owner();
    // The life grows by 30 ticks per level: 180 at level 0, 270 at level 3.
    const std::int32_t life = 180 + 30 * SkillLevel(owner, 6);
    if (o.counters[0] == 0 && (o.partTicks >= life || OwnerRestartsZone(owner))) {
        // The end is latched because the owner's restart shows only during frame 0 of the new
        // cast. Without the latch the fade would stop as soon as that frame passed.
        o.counters[0] = 1;
    }
    if (o.counters[0] != 0) {
        o.scaleX *= 0.98f;
        return !FadeOut(o, 5);
    }
    Character* opponent = o.target;
    // Only the lower layer slows the opponent. The reach is 50 times scaleX to each side, so 60 at
    // a scale of 1.2, and height is not compared. A fading zone has already returned above and
    // slows nobody.
    if (lower && opponent && std::abs(opponent->x - o.x) <= o.scaleX * 50.0f) {
        opponent->moveFactorX = 0.2f;
    }
    return true;
}

bool RunZonePart(Object& o) {
    switch (o.part) {
        case 0:
            return RunRisingFlash(o);
        case 1:
            return RunOpening(o);
        case 2:
        case 3:
            return RunZone(o);
        case 4:
            return FlashOut(o);
        default:
            return true;
    }
}

void UpdateZoneObject(Object& o) {
    if (EndedByResult(o)) {
        Die(o);
        return;
    }
    if (RunZonePart(o)) StepOrDie(o);
}

// Each entry gives the first and last id it serves, then its set-up and its update. Both objects
// here serve a single id, so the two bounds are equal.
constexpr ZandowObject::Entry kZandowOrbObjects[] = {
    {kObjectOrb, kObjectOrb, EnterMarkerOrb, UpdateOrb},
    {kObjectZone, kObjectZone, EnterZoneObject, UpdateZoneObject},
};

}  // namespace

namespace zandow {

std::span<const ZandowObject::Entry> OrbObjects() {
    return kZandowOrbObjects;
}

}  // namespace zandow
