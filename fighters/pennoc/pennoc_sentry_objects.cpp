// The sentry 810 of the slot 0 skills: it flies out on an arc bending downward (its angle
// falls by 2 and its speed by 1 a tick), stops and guards, hitting whatever touches it at
// most once every 4 ticks, for a time that grows with the skill's level; a second cast calls
// it back. Its glow (part 5) pulses while it guards and fades to blue after.
#include <algorithm>

#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using namespace pennoc;
using namespace object_kit;
using Object = PennocObject;

constexpr std::int16_t kSentryFlight = 0;
constexpr std::int16_t kOnGuard = 1;
constexpr std::int16_t kSentryReturn = 2;
constexpr std::int16_t kSentryKnockedAway = 3;
constexpr std::int16_t kSentryLink = 4;
constexpr std::int16_t kSentryGlow = 5;
constexpr std::int8_t kSentrySkillIndex = 0;
constexpr std::int32_t kSentryFade = 20;

int SentryLevel(const Object& o) {
    return o.Owner().effectiveSkillLevels[kSentrySkillIndex];
}

// The owner casts the sentry skill again (its first frame).
bool CastAgain(const Object& o) {
    const Pennoc& owner = o.Owner();
    return (owner.action == 500 || owner.action == 501) && owner.frame == 0;
}

void HeadHome(Object& o) {
    o.NextPart();
    o.layer = kLayerBack;
    FaceOwner(o);
}

void EnterSentry(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kSentrySkillIndex;
    GotoStartPart(o);
    if (o.part == kSentryFlight) {
        const int level = SentryLevel(o);
        o.hitsLeft = static_cast<std::int8_t>(level == 4 ? 6 : (level >= 2 ? 5 : 4));
        SpawnLink(o, kSentryLink);
    } else if (o.part == kSentryGlow) {
        EnterGuardGlow(o);
    }
}

bool UpdateFlight(Object& o) {
    if (CastAgain(o)) {
        HeadHome(o);
        return true;
    }
    o.SetVelocityPolar(o.params[0], o.params[1]);
    o.params[0] -= 2.0f;
    o.params[1] -= 1.0f;
    if (o.params[1] < 0.0f) {
        o.params[1] = 0.0f;
        o.NextPart();
        return true;
    }
    Move(o);
    o.y = std::max(o.y, 0.0f);
    return false;
}

bool UpdateGuard(Object& o) {
    if (o.partTicks == 0) {
        SpawnChild(o, kObjectSentry, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kSentryGlow);
    }
    if (o.partTicks % 15 == 0) o.PlayCharacterSound(kOwnSoundSentry);
    o.CheckGrazed(0);
    ReArm(o, 3, o.counters[0]);
    const int level = SentryLevel(o);
    const std::int32_t guardTicks = level >= 3 ? 180 : (level >= 1 ? 120 : 80);
    if (o.partTicks >= guardTicks || o.hitsLeft == 0 || CastAgain(o)) {
        HeadHome(o);
        return true;
    }
    return false;
}

bool UpdateSentryPart(Object& o) {
    if (o.part <= kSentryReturn && (o.CheckOwnerHit(0, 1, 3) || o.hp <= -750)) {
        o.GotoPart(kSentryKnockedAway);
    }
    switch (o.part) {
        case kSentryFlight:
            return UpdateFlight(o);
        case kOnGuard:
            return UpdateGuard(o);
        case kSentryReturn:
            return ReturnPart(o);
        case kSentryKnockedAway:
            return KnockedAway(o, kSentryFade);
        case kSentryLink:
            return o.LinkToTarget(kSentryKnockedAway);
        case kSentryGlow:
            return GuardGlow(o, kOnGuard);
        default:
            return false;
    }
}

void UpdateSentry(Object& o) {
    if (UpdateSentryPart(o)) return;
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, kSentryReturn)) PrepareReturn(o);
}

constexpr Object::Entry kSentryObjectsEntries[] = {
    {kObjectSentry, kObjectSentry, EnterSentry, UpdateSentry},
};

}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> SentryObjects() {
    return kSentryObjectsEntries;
}

}  // namespace pennoc
