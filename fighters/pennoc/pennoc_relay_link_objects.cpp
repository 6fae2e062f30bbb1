// What the relays and their links become while the rush spell (609, 659) holds its part 1:
// 859. A relay spins where it stands, throwing sparks and hitting again every fifth frame
// of contact; its link turns into a thick damaging band from the fighter's hand to it. Both
// end the frame the spell lets go.
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using namespace pennoc;
using namespace object_kit;
using Object = PennocObject;

constexpr std::int16_t kLinkedRelayStart = 1;
constexpr std::int16_t kLinkedRelaySpinning = 2;
constexpr std::int16_t kLinkedRelayKnockedAway = 3;
constexpr std::int16_t kDamagingLink = 4;
constexpr std::int16_t kLinkedRelayGlow = 5;
constexpr std::int16_t kLinkedRelaySpark = 6;
constexpr std::int32_t kLinkedRelayFade = 10;
constexpr std::int32_t kLinkedPieceFade = 6;
constexpr std::int32_t kLinkBandHalfHeight = 40;

bool RushSpellHeld(const Object& o) {
    const Pennoc& owner = o.Owner();
    return (owner.action == 609 || owner.action == 659) && owner.part == 1;
}

void EnterLinkedRelay(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == kLinkedRelaySpark) SetScale(o, 0.1f * DrawF(10) + 0.5f);
}

// Hits again once a contact is more than four frames old.
void LinkedReArmEveryFifth(Object& o) {
    if (ReArm(o, 4, o.counters[0])) o.hitsLeft = 1;
}

bool LinkedFadeDimming(Object& o) {
    if (Alpha(o) < kLinkedPieceFade) {
        Die(o);
        return true;
    }
    SetAlpha(o, Alpha(o) - kLinkedPieceFade);
    LowerGreenBlue(o, kLinkedPieceFade);
    return false;
}

bool LinkedSpin(Object& o) {
    if (!RushSpellHeld(o)) {
        o.GotoPart(kLinkedRelayKnockedAway);
        return true;
    }
    if (o.part != kLinkedRelaySpinning) return false;
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    LinkedReArmEveryFifth(o);
    if (o.partTicks % 3 == 0) {
        const float angle = DrawF(360);
        const float speed = DrawF(15) + 5.0f;
        Spawn(o, kObjectRelayLink, o.x, o.y, o.facing, kLayerBack, angle, speed, kLinkedRelaySpark);
    }
    return false;
}

// The band's attack box runs along the link as it stood last frame, 80 high.
bool LinkedBand(Object& o) {
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (!RushSpellHeld(o)) {
        Die(o);
        return true;
    }
    o.SetExtraAttackBox(0, kLinkBandHalfHeight, static_cast<std::int32_t>(o.scaleX * 256.0f),
                        -kLinkBandHalfHeight, static_cast<std::int16_t>(o.rotationZ), 0, 0);
    if (o.LinkToTarget(kLinkedRelaySpark)) return true;
    LinkedReArmEveryFifth(o);
    return false;
}

bool LinkedGlow(Object& o) {
    if (o.counters[0] == 0) {
        if (o.parent && o.parent->part == kLinkedRelaySpinning) {
            o.x = o.parent->x;
            o.y = o.parent->y;
            return false;
        }
        o.counters[0] = 1;
    }
    ScaleBy(o, 0.98f);
    return LinkedFadeDimming(o);
}

bool LinkedSpark(Object& o) {
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[1] *= 0.95f;
    ScaleBy(o, 0.99f);
    if (LinkedFadeDimming(o)) return true;
    Move(o);
    return false;
}

bool UpdateLinkedRelayPart(Object& o) {
    switch (o.part) {
        case kLinkedRelayStart:
        case kLinkedRelaySpinning:
            return LinkedSpin(o);
        case kLinkedRelayKnockedAway:
            return KnockedAway(o, kLinkedRelayFade);
        case kDamagingLink:
            return LinkedBand(o);
        case kLinkedRelayGlow:
            return LinkedGlow(o);
        case kLinkedRelaySpark:
            return LinkedSpark(o);
        default:
            return false;
    }
}

void UpdateLinkedRelay(Object& o) {
    if (UpdateLinkedRelayPart(o)) return;
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, kLinkedRelaySpinning)) {
        SpawnChild(o, kObjectRelayLink, o.x, o.y, o.facing, kLayerBack, 0.0f, 0.0f,
                   kLinkedRelayGlow);
    }
}

constexpr Object::Entry kRelayLinkObjectsEntries[] = {
    {kObjectRelayLink, kObjectRelayLink, EnterLinkedRelay, UpdateLinkedRelay},
};

}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> RelayLinkObjects() {
    return kRelayLinkObjectsEntries;
}

}  // namespace pennoc
