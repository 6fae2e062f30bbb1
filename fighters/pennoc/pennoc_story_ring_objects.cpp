// The ring of units 910 of the story shot 720: the centre (part 9) opens a ring of units
// around itself (more and faster by difficulty), gathers, then aims, dashes at the opponent
// and drifts, over and over; the units spin on the ring, turn to the centre's heading and
// strike while it dashes, and settle while it drifts. Each unit counts in the owner's
// `storyObjectCount` until it is knocked away or loses its centre.
#include <algorithm>

#include "engine/core/cos_table.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {

using namespace pennoc;
using namespace object_kit;
using fighter_kit::ByDifficulty;
using Object = PennocObject;

// The parts of 910.
constexpr std::int16_t kRingOpening = 0;
constexpr std::int16_t kRingWaiting = 1;
constexpr std::int16_t kRingSpinning = 2;
constexpr std::int16_t kRingStriking = 3;
constexpr std::int16_t kRingSettling = 4;
constexpr std::int16_t kStoryRingKnockedAway = 5;
constexpr std::int16_t kStoryRingLink = 6;
constexpr std::int16_t kStoryRingFlash = 7;
constexpr std::int16_t kRingCentre = 9;

// The centre's phases (`counters`[0]) and its countdown (`counters`[1]).
constexpr std::int16_t kGathering = 0;
constexpr std::int16_t kAiming = 1;
constexpr std::int16_t kDashing = 2;
constexpr std::int16_t kDrifting = 3;
constexpr std::int16_t kGatherTicks = 90;
constexpr std::int16_t kFirstAimTicks = 30;
constexpr std::int16_t kDashTicks = 30;
// The units strike this many ticks before the aim runs out.
constexpr std::int16_t kStrikeAtCountdown = 2;
constexpr int kOwnSoundDash = 7;

struct RingByDifficulty {
    float size;
    float radialSpeed;
    float dashSpeed;
    std::int16_t driftTicks;
    std::int16_t aimTicks;
};
RingByDifficulty RingValues() {
    return ByDifficulty<RingByDifficulty>({{{8.0f, 15.0f, 20.0f, 210, 60},
                                            {12.0f, 17.5f, 20.0f, 180, 60},
                                            {15.0f, 20.0f, 30.0f, 150, 45},
                                            {18.0f, 22.5f, 40.0f, 120, 30}}});
}

std::int16_t& CentrePhase(Object& centre) {
    return centre.counters[0];
}
std::int16_t& CentreCountdown(Object& centre) {
    return centre.counters[1];
}

void EnterRing(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == kRingOpening) {
        o.values[1] = 15.0f;
        o.values[0] = RingValues().radialSpeed;
    } else if (o.part == kStoryRingFlash) {
        o.rotationZ = o.params[0];
    } else if (o.part == kRingCentre) {
        o.values[0] = RingValues().size;
        const int size = static_cast<int>(o.values[0]);
        for (int i = 0; i < size; ++i) {
            SpawnChild(o, kObjectStoryRing, o.x, o.y, o.facing, kLayerBack,
                       static_cast<float>(i) * 360.0f / o.values[0], 0.0f, 0.0f);
            ++o.Owner().storyObjectCount;
        }
    }
}

// A unit's place on its centre's ring: angle params[0], radius params[1].
void FollowCentre(Object& o, const Object& centre) {
    o.x = centre.x + CosDeg(-o.params[0]) * o.params[1];
    o.y = centre.y + SinDeg(-o.params[0]) * o.params[1];
    o.facing = centre.facing;
}

bool LoseUnit(Object& o) {
    o.GotoPart(kStoryRingKnockedAway);
    --o.Owner().storyObjectCount;
    return true;
}

// A ring unit's parts 0-4; true when the frame stops.
bool RingUnitPart(Object& o) {
    if (o.Owner().IsInHitStun() || o.hp < 0) return LoseUnit(o);
    if (o.part == kRingSettling) o.rotationZ = std::min(o.rotationZ + 20.0f, 360.0f);
    if (o.part == kRingStriking) o.CheckGrazed(0);
    if (!o.parent) return LoseUnit(o);
    Object& centre = *o.parent;
    if (o.part == kRingStriking) o.rotationZ = centre.params[0];
    FollowCentre(o, centre);
    switch (o.part) {
        case kRingOpening:
            o.rotationZ += 20.0f;
            o.params[0] += o.values[1];
            o.values[1] = std::max(o.values[1] - 0.5f, 1.0f);
            o.params[1] += o.values[0];
            o.values[0] = std::max(o.values[0] - 1.0f, 0.0f);
            if (o.partTicks != 60) return false;
            o.rotationZ = 0.0f;
            o.GotoPart(kRingSettling);
            o.layer = kLayerFront;
            return true;
        case kRingWaiting:
            if (CentrePhase(centre) == kDashing) {
                o.NextPart();
                return true;
            }
            o.params[0] += 1.0f;
            return false;
        case kRingSpinning:
            if (CentreCountdown(centre) == kStrikeAtCountdown) {
                o.NextPart();
                o.rotationZ = centre.params[0];
                o.hitsLeft = 1;
                o.hitResult = 0;
                SpawnChild(o, kObjectStoryRing, o.x, o.y, o.facing, kLayerFront, o.rotationZ, 0.0f,
                           kStoryRingFlash);
                return true;
            }
            o.params[0] += 1.0f;
            o.rotationZ += 40.0f;
            return false;
        case kRingStriking:
            if (CentrePhase(centre) != kDrifting) return false;
            o.NextPart();
            return true;
        default:  // settling
            if (CentrePhase(centre) == kAiming) {
                o.GotoPart(kRingSpinning);
                return true;
            }
            o.params[0] += 1.0f;
            return false;
    }
}

// The strike flash rides on its unit while the unit strikes, then fades by its animation.
bool RingFlashPart(Object& o) {
    if (!o.parent || o.parent->part != kRingStriking) {
        o.NextPart();
        return true;
    }
    o.facing = o.parent->facing;
    o.rotationZ = o.parent->rotationZ;
    o.x = o.parent->x;
    o.y = o.parent->y;
    return false;
}

void EnterPhase(Object& o, std::int16_t phase) {
    const RingByDifficulty values = RingValues();
    CentrePhase(o) = phase;
    if (phase == kDashing) {
        o.facing = static_cast<std::int8_t>(o.target && o.x < o.target->x ? 1 : -1);
        o.TurnTowardTarget(0.0f, 180.0f, 100.0f);
        o.PlayCharacterSound(kOwnSoundDash);
        o.params[1] = values.dashSpeed;
        CentreCountdown(o) = kDashTicks;
    } else if (phase == kDrifting) {
        CentreCountdown(o) = values.driftTicks;
    } else {
        CentreCountdown(o) = values.aimTicks;
        o.vx = o.vy = 0.0f;
    }
}

// The centre; true when it ended. A centre whose units are all gone ends too: nothing would
// strike with it any more, and the story program keeps sending new rings.
bool RingCentrePart(Object& o) {
    if (o.Owner().IsInHitStun() || o.children.empty()) {
        Die(o);
        return true;
    }
    std::int16_t& countdown = CentreCountdown(o);
    if (CentrePhase(o) == kGathering) {
        if (++countdown >= kGatherTicks) {
            CentrePhase(o) = kAiming;
            countdown = kFirstAimTicks;
        }
    } else {
        --countdown;
        if (CentrePhase(o) == kDashing) {
            const float slowdown = o.params[1] >= 10.0f ? 1.5f : 0.5f;
            o.params[1] = std::max(o.params[1] - slowdown, 0.0f);
            o.SetVelocityPolar(o.params[0], o.params[1]);
        }
        if (countdown <= 0) {
            const std::int16_t next = CentrePhase(o) == kAiming    ? kDashing
                                      : CentrePhase(o) == kDashing ? kDrifting
                                                                   : kAiming;
            EnterPhase(o, next);
        }
    }
    Move(o);
    return false;
}

bool RingPart(Object& o) {
    if (o.part <= kRingSettling) return RingUnitPart(o);
    switch (o.part) {
        case kStoryRingKnockedAway:
            return KnockedAway(o, kKnockedAwayFade);
        case kStoryRingLink:
            return o.LinkToTarget(kStoryRingKnockedAway);
        case kStoryRingFlash:
            return RingFlashPart(o);
        case kRingCentre:
            return RingCentrePart(o);
        default:
            return false;
    }
}

void UpdateStoryRing(Object& o) {
    if (!RingPart(o)) StepAndRelease(o, kRingCentre);
}

constexpr Object::Entry kStoryRingObjectsEntries[] = {
    {kObjectStoryRing, kObjectStoryRing, EnterRing, UpdateStoryRing},
};

}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> StoryRingObjects() {
    return kStoryRingObjectsEntries;
}

}  // namespace pennoc
