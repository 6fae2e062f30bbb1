// The crouching B's blast 802: it bursts from the floor (part 0) into a second stage (part 1)
// that casts a ring (part 3) and a column (part 4), and disperses (part 2) once its owner
// leaves the attack or reels.
#include <algorithm>

#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"
#include "fighters/jaspet/jaspet_object.h"
#include "fighters/jaspet/jaspet_object_steps.h"

namespace {

using namespace jaspet;
using namespace object_kit;
using Object = JaspetObject;

constexpr std::int16_t kBlastPart = 0;
constexpr std::int16_t kSecondStage = 1;
constexpr std::int16_t kDispersal = 2;
constexpr std::int16_t kRing = 3;
constexpr std::int16_t kColumn = 4;
constexpr std::int16_t kCrouchingB = 402;
constexpr std::int32_t kBlastClashLimit = 6;
constexpr std::int32_t kSecondStageTicks = 5;

void EnterBlast(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == kBlastPart) o.hitsLeft = 1;
    if (o.part == kRing) o.values[0] = 0.5f;
}

// Parts 0-1; false when the object was removed.
bool UpdateStages(Object& o) {
    o.CheckGrazed(0);
    o.CheckBulletClash(kBlastClashLimit);
    if (o.CheckOwnerHit(0, 2, 5)) {
        o.GotoPart(kDispersal);
        SetScale(o, 1.0f);
        return true;
    }
    if (o.part == kSecondStage) {
        if (PartJustBegun(o, kSecondStage)) {
            for (const std::int16_t part : {kRing, kColumn}) {
                Spawn(o, kObjectBlast, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, part);
            }
        }
        if (o.partTicks > kSecondStageTicks || o.Owner().action != kCrouchingB) o.NextPart();
    }
    return true;
}

// False when the object faded away.
bool UpdateBlastPart(Object& o) {
    switch (o.part) {
        case kBlastPart:
        case kSecondStage:
            return UpdateStages(o);
        case kDispersal:
            o.scaleX *= 0.8f;
            o.scaleY += 0.05f;
            return !FadeRedBlue(o, 10);
        case kRing:
            ScaleUp(o, o.values[0]);
            o.values[0] = std::max(0.02f, o.values[0] * 0.6f);
            return !FadeRedBlue(o, 30);
        default:
            o.scaleX *= 0.98f;
            o.scaleY += 0.05f;
            if (FadeRedBlue(o, 25)) return false;
            o.y += 15.0f;
            return true;
    }
}

void UpdateBlast(Object& o) {
    if (o.hitResult == kLostClash) {
        Die(o);
        return;
    }
    if (!UpdateBlastPart(o)) return;
    Move(o);
    StepOrDie(o);
}

constexpr JaspetObject::Entry kJaspetBlastObjects[] = {
    {kObjectBlast, kObjectBlast, EnterBlast, UpdateBlast},
};

}  // namespace

namespace jaspet {

std::span<const JaspetObject::Entry> BlastObjects() {
    return kJaspetBlastObjects;
}

}  // namespace jaspet
