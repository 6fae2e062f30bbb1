// The chains: 816 of the skills 525-528 (a base on the fighter, links that grow toward the
// opponent, flashes, and for the C forms tips that catch and pull the fighter along) and 857
// of spell 607.
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/dovrak/dovrak_ids.h"
#include "fighters/dovrak/dovrak_object.h"
#include "fighters/dovrak/dovrak_object_steps.h"

namespace {

using namespace dovrak;
using namespace object_kit;
using Object = DovrakObject;

constexpr float kFlashShrink = 0.9f;
constexpr std::int32_t kFlashFadesFrom = 4;
constexpr std::int32_t kFlashFade = 30;
constexpr std::int16_t kTipFirstPart = 5;
constexpr std::int16_t kTipEndFlashPart = 7;

// The base on the fighter: it follows while `holds`, then shrinks and fades.
bool RunChainBase(Object& o, bool holds) {
    if (holds) {
        o.FollowOwner(20, 100);
        return false;
    }
    ScaleBy(o, kFlashShrink);
    return FadeOut(o, kFlashFade);
}

// A flash or end flash: it shrinks, then fades (an end flash stops hitting as it fades).
bool RunChainFlash(Object& o, bool endFlash) {
    ScaleBy(o, kFlashShrink);
    if (o.partTicks < kFlashFadesFrom) return false;
    if (endFlash) o.hitsLeft = 0;
    return FadeOut(o, kFlashFade);
}

// 816 ---------------------------------------------------------------------------------------
bool OwnerChaining(const Object& o) {
    const std::int16_t action = o.Owner().action;
    return action >= 525 && action <= 529;
}
// Narrower than OwnerChaining: only the two actions with tips count, so a tip goes as soon as the
// owner moves on to 529, while the base and links may still hold there.
bool OwnerGrabbing(const Object& o) {
    const std::int16_t action = o.Owner().action;
    return action == 526 || action == 528;
}

// Parameter 0 is the heading, 2 the starting part, 3 the index along the chain and 4 the hits
// left. Parts up to 4 are always armed; a tip or its end flash is armed only if the tip that
// created it still had its hit, so a spent hit is not renewed by growing.
void EnterChainObject(Object& o) {
    o.rotationZ = o.Param(0);
    o.skillSlot = static_cast<std::int8_t>(kCardChain);
    o.GotoPart(static_cast<std::int16_t>(o.Param(2)));
    if (o.part <= 4) {
        o.hitsLeft = 1;
    } else if (o.Param(4) != 0.0f) {
        o.hitsLeft = 1;
    }
}

float LinkTurnLimit(const Object& o) {
    const int level = fighter_kit::SkillLevel(o.Owner(), kCardChain);
    return level >= 4 ? 30.0f : (level >= 3 ? 25.0f : 20.0f);
}

// Kept in the tip's counters[0]. Each element of the chain is an object with a state of its own,
// and they keep in step by watching the owner's part.
enum TipState : std::int16_t { kReaching = 0, kPulling = 2, kRetracting = 3 };

void RemoveTip(Object& o, bool sound) {
    ChainEndFlash(o, kTipEndFlashPart);
    if (sound) o.Owner().PlayCharacterSound(kSoundChainEnd);
    Die(o);
}

// A tip reaching for the opponent; false when it was removed.
bool Reach(Object& o) {
    Dovrak& owner = o.Owner();
    // The tip that caught tells the owner through its action counter. The other tips learn of the
    // catch further down, when the owner reaches part 5.
    if (o.hitResult == kHitStaggered) {
        owner.actionCounter() = 1;
        o.counters[0] = kPulling;
        return false;
    }
    if (!OwnerGrabbing(o)) {
        RemoveTip(o, true);
        return false;
    }
    if (owner.part == 3) o.counters[0] = kRetracting;
    if (owner.part == 5) {
        o.counters[0] = kPulling;
        return false;
    }
    // A tip grows its successor on one tick only, while it is still on frame 0 and the owner is in
    // part 1 or 2.
    if (o.frame != 0 || o.partTicks != 1 || (owner.part != 1 && owner.part != 2)) return true;
    // The limit given to ChainHeading rises with the card level: 1 at level 0, 4 at level 2, 7 at
    // level 4.
    const float limit =
        static_cast<float>(fighter_kit::SkillLevel(owner, kCardChain)) * 1.5f + 1.0f;
    const float heading = ChainHeading(o, limit);
    // The chain stops growing at index 20 or once its hit is spent, but only when the owner is in
    // part 2. Moving the owner on to part 3 is what sends the other tips into retracting.
    if ((o.Param(3) >= 20.0f || o.hitsLeft == 0) && owner.part == 2) {
        owner.NextPart();
        o.counters[0] = kRetracting;
        return true;
    }
    const float x = AheadX(o, kChainStep);
    const float y = AheadY(o, kChainStep);
    const float index = o.Param(3) + 1.0f;
    const float hits = static_cast<float>(o.hitsLeft);
    // Tips alternate between parts 5 and 6, and the index grows by one with each; Pull and Retract
    // use that index as a delay.
    const float next[] = {heading, 0.0f, o.part == kTipFirstPart ? 6.0f : 5.0f, index, hits};
    o.CreateObject(kObjectChain, x, y, o.facing, kLayerFront, next, 5);
    const float flash[] = {heading, 0.0f, static_cast<float>(kChainFlashPart), index, hits};
    o.CreateObject(kObjectChain, x, y, o.facing, kLayerFront, flash, 5);
    // Leaving frame 0 marks this tip as no longer the front one. Pull launches the fighter only
    // from a tip still on frame 0.
    o.NextFrame();
    return true;
}

// The fighter is drawn along the chain one element a frame and flies off its front.
void Pull(Object& o) {
    Dovrak& owner = o.Owner();
    if (!OwnerGrabbing(o)) {
        RemoveTip(o, false);
        return;
    }
    if (owner.part != 5) return;
    // A tip waits as many frames as its index, so with values[0] starting at 0 the tip of index 3
    // counts for three frames and takes the fighter on the fourth.
    if (o.values[0] < o.Param(3)) {
        o.values[0] += 1.0f;
        return;
    }
    owner.x = o.x;
    // The chain runs 100 above the fighter's origin, the same height at which the base follows.
    owner.y = o.y - 100.0f;
    if (o.frame == 0) {
        // Headings are negative upward while vy is positive upward, hence the sign change: a
        // heading of -30 gives vx of about 13 and vy 7.5.
        owner.vx = 15.0f * CosDeg(-o.Param(0));
        owner.vy = 15.0f * SinDeg(-o.Param(0));
        owner.gravity = 0.5f;
        owner.NextPart();
    }
    RemoveTip(o, false);
}

// The chain vanishes from the base outward, one element a frame.
void Retract(Object& o) {
    // When the owner leaves the grab, all the tips go at once instead of in order of their index.
    if (!OwnerGrabbing(o) || o.values[0] >= o.Param(3)) {
        RemoveTip(o, true);
        return;
    }
    o.values[0] += 1.0f;
}

void RunTip(Object& o) {
    // Tested before any state runs, so a hit on the owner removes the tip without the end flash or
    // the sound.
    if (o.CheckOwnerHit(0, 0, 2)) {
        Die(o);
        return;
    }
    switch (o.counters[0]) {
        case kReaching:
            Reach(o);
            return;
        case kPulling:
            Pull(o);
            return;
        default:
            Retract(o);
            return;
    }
}

void UpdateChainObject(Object& o) {
    if (EndedByResult(o)) return;
    const Dovrak& owner = o.Owner();
    switch (o.part) {
        case 0:
            if (RunChainBase(o, OwnerChaining(o) && owner.part < 3)) return;
            break;
        case 1:
        case 2: {
            if (o.CheckOwnerHit(0, 0, 2)) {
                Die(o);
                return;
            }
            const bool holds = OwnerChaining(o) && (owner.part == 1 || owner.part == 2);
            if (RunChainLink(o, holds, {LinkTurnLimit(o), 90, 4})) return;
            break;
        }
        case 3:
            if (RunChainFlash(o, false)) return;
            break;
        case 4:
        case 7:
            if (RunChainFlash(o, true)) return;
            break;
        default:
            RunTip(o);
            // RunTip may have ended the object, and a dead one must not be stepped below.
            if (!o.alive) return;
            break;
    }
    StepOrDie(o);
}

// 857 ---------------------------------------------------------------------------------------
constexpr std::int16_t kChainSpell = 607;
constexpr float kSpellChainIndexLast = 45.0f;

void EnterSpellChain(Object& o) {
    o.hitsLeft = 1;
    o.rotationZ = o.Param(0);
    o.GotoPart(static_cast<std::int16_t>(o.Param(2)));
}

void UpdateSpellChain(Object& o) {
    const Dovrak& owner = o.Owner();
    // The spell's base and links hold through parts 0 and 1 of the action.
    const bool casting = owner.action == kChainSpell && owner.part <= 1;
    switch (o.part) {
        case 0:
            if (RunChainBase(o, casting)) return;
            break;
        case 1:
        case 2:
            if (owner.hp <= 0) {
                Die(o);
                return;
            }
            // A link past index 45 is treated as if the cast were over, even while the spell still
            // runs.
            if (RunChainLink(o, casting && o.Param(3) <= kSpellChainIndexLast, {7.0f, 30, 4})) {
                return;
            }
            break;
        case 3:
            if (RunChainFlash(o, false)) return;
            break;
        default:
            if (RunChainFlash(o, true)) return;
            break;
    }
    StepOrDie(o);
}

constexpr Object::Entry kDovrakChainObjects[] = {
    {kObjectChain, kObjectChain, EnterChainObject, UpdateChainObject},
    {kObjectSpellChain, kObjectSpellChain, EnterSpellChain, UpdateSpellChain},
};

}  // namespace

namespace dovrak {

std::span<const DovrakObject::Entry> ChainObjects() {
    return kDovrakChainObjects;
}

}  // namespace dovrak
