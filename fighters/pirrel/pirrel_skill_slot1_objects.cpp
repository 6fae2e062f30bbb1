// The objects of the slot 1 skills: the lance 815 held at the fighter's hand (and its glow),
// the beam fan 816 (its two edges, the aiming sweeps, the marker and the strike at the
// opponent, sparks) with the story fan 912 that only shows, and the rolling disc 817 (a small
// and a large disc, afterimages).
#include <algorithm>

#include "battle/collision/hit_result.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/pirrel/pirrel.h"
#include "fighters/pirrel/pirrel_ids.h"
#include "fighters/pirrel/pirrel_object_steps.h"
#include "fighters/pirrel/pirrel_story.h"

namespace {

using namespace object_kit;
using namespace pirrel;
using Object = PirrelObject;

// 815 ---------------------------------------------------------------------------------
constexpr std::int8_t kLanceIndex = 1;

void EnterLanceObject(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kLanceIndex;
    o.hitsLeft = 10;
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    if (o.part == 0 || o.part == 4) {
        o.scaleX = 4.0f;
        o.scaleY = 3.0f;
        SpawnChild(o, kObjectLance, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, 3.0f);
    }
}

// The lance stands at the hand of the skill that holds it.
void HoldLance(Object& o) {
    const Pirrel& owner = o.Owner();
    if (owner.action == 520) {
        o.x = owner.x + 60.0f * o.facing;
        o.y = owner.y + 108.0f;
    } else if (owner.action == 521) {
        o.x = owner.x + 20.0f * o.facing;
        o.y = owner.y + 145.0f;
    }
}

// The owner was hit: the lance breaks into sparks along its length.
void BreakLance(Object& o) {
    for (int i = 0; i < 40; ++i) {
        const float jitter = DrawF(15);
        o.CreateEffect(kEffectImpactSpark, o.x + 30.0f * static_cast<float>(i) * o.facing + jitter,
                       o.y, o.facing, kLayerFront);
    }
    Die(o);
}

// False when the tick ends here.
bool ThrustLance(Object& o) {
    if (o.Owner().IsInHitStun()) {
        BreakLance(o);
        return false;
    }
    o.rotationZ += o.params[1];
    if (!OwnerIn(o, 520, 521)) {
        o.GotoPart(o.part <= 1 ? 2 : 6);
        return false;
    }
    o.CheckGrazed(0);
    if (o.hitResult == kHitDestroyedInClash) o.hitsLeft = 0;
    ReHit(o, 3);
    if (o.partTicks >= 30 || o.hitsLeft < 1) o.NextPart();
    return true;
}

void UpdateLanceObject(Object& o) {
    if (EndsOnVanish(o)) return;
    HoldLance(o);
    bool goesOn = true;
    switch (o.part) {
        case 0:
        case 1:
        case 4:
        case 5:
            goesOn = ThrustLance(o);
            break;
        case 3:
            if (!o.parent || o.parent->part == 2 || o.parent->part == 6) {
                Die(o);
                goesOn = false;
            }
            break;
        default:
            break;
    }
    if (!goesOn || StepOrDie(o)) return;
    if (PartJustBegun(o, 3)) Die(o);
}

// 816 ---------------------------------------------------------------------------------
constexpr std::int8_t kFanIndex = 5;

// The story fan 912 shows the fan and never hits.
bool Strikes(const Object& o) {
    return o.action == kObjectBeamFan;
}

void EnterBeamFanObject(Object& o) {
    EnsureParams(o, 3);
    if (Strikes(o)) o.skillSlot = kFanIndex;
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    if (o.part == 0 || o.part == 4) {
        if (Strikes(o)) o.hitsLeft = 1;
        o.scaleX = 35.0f;
    }
    if (o.part == 1 && Strikes(o)) o.hitsLeft = 7;
}

// The beam stands at the fan's root while the fan aims (the owner's parts 0 and 1) or, for
// the marker, while it fires (part 2); false when the owner has moved on.
bool StandAtFanRoot(Object& o, bool firing) {
    const Pirrel& owner = o.Owner();
    const bool inPart = firing ? owner.part == 2 : owner.part <= 1;
    if (!inPart) return false;
    float up = 0.0f;
    if (owner.action == 525 || owner.action == 526 || owner.action == kStoryBeamFan) {
        up = 110.0f;
    } else if (owner.action == 527 || owner.action == 528) {
        up = 140.0f;
    } else {
        return false;
    }
    o.x = owner.x + 50.0f * o.facing;
    o.y = owner.y + up;
    return true;
}

float FanSide(const Object& o) {
    return o.params[1] != 0.0f ? -1.0f : 1.0f;
}

// An edge of the fan: hits every tick it touches, follows the spread; fades once the fan
// has fired.
bool FanEdge(Object& o) {
    if (o.frame == 1) return !FadeOutDarkening(o, 10, 0x0000FFFF);
    if (Strikes(o)) {
        o.hitResult = 0;
        o.hitsLeft = 1;
    }
    if (!StandAtFanRoot(o, false)) {
        o.NextFrame();
        return false;
    }
    o.rotationZ = o.Owner().spreadAngle * FanSide(o);
    o.scaleY = 0.6f + 0.5f * SinDeg(10.0f * static_cast<float>(o.partTicks));
    return true;
}

// The strike at the opponent: re-arms every third tick while it has hits and the fan lasts.
bool FanStrike(Object& o) {
    SetScale(o, 1.0f);
    ReHit(o, 2);
    if (o.partTicks % 5 == 0) SpawnHere(o, kObjectBeamFan, DrawF(360), 0.0f, 2.0f);
    if (o.hitsLeft > 0 && o.partTicks < 30 && OwnerIn(o, 525, 528)) return true;
    Die(o);
    return false;
}

// The story fan's marker stays at the opponent while the fan strikes (the owner's part 2
// of 726); false when it ended.
bool StoryFanMarks(Object& o) {
    const Pirrel& owner = o.Owner();
    if (owner.action == kStoryBeamFan && owner.part == 2) return true;
    Die(o);
    return false;
}

void UpdateBeamFan(Object& o) {
    if (EndsOnVanish(o)) return;
    bool goesOn = true;
    switch (o.part) {
        case 0:
            goesOn = FanEdge(o);
            break;
        case 1:
            goesOn = FanStrike(o);
            break;
        case 2:
            o.rotationZ += 20.0f;
            ScaleUp(o, 0.1f);
            goesOn = !FadeDarkeningBelow(o, 20, 20);
            break;
        case 3:
            if (!Strikes(o)) {
                goesOn = StoryFanMarks(o);
            } else if (!StandAtFanRoot(o, true)) {
                Die(o);
                goesOn = false;
            }
            break;
        case 4:
            StandAtFanRoot(o, false);
            o.rotationZ = o.params[1] * o.Owner().spreadAngle *
                          SinDeg(3.0f * static_cast<float>(o.partTicks));
            goesOn = !FadeOutDarkening(o, 10, 0x0000FFFF);
            break;
        default:
            break;
    }
    if (goesOn) StepOrDie(o);
}

// 817 ---------------------------------------------------------------------------------
constexpr std::int8_t kRollingDiscIndex = 9;

void EnterRollingDisc(Object& o) {
    EnsureParams(o, 4);
    o.skillSlot = kRollingDiscIndex;
    o.rotationY = 60.0f;
    o.rotationX = o.facing * o.params[0];
    GotoStartPart(o);
    if (o.part == 0 || o.part == 3) o.hitsLeft = 1;
    if (o.part == 1) o.hitsLeft = 3;
    if (o.part == 2 || o.part == 3) SetScale(o, o.params[3]);
}

// The small disc 0, the large disc 1 and the hitting afterimage 3 of level 4.
struct DiscKind {
    bool scaledWidth;  // the box's width grows with the disc too
    float growth;
    std::int32_t afterimageEvery;  // 0: none
    bool clashes;
    std::int32_t reHitLimit;  // 0: a hit sends it to its fading frame at once
    float left, right;        // the stage bounds in x
};
constexpr DiscKind kSmallDisc = {false, 0.03f, 10, true, 0, -100.0f, 1380.0f};
constexpr DiscKind kLargeDisc = {true, 0.05f, 5, false, 6, -300.0f, 1580.0f};
constexpr DiscKind kHittingAfterimage = {false, 0.03f, 0, true, 0, -100.0f, 1380.0f};

const DiscKind& DiscKindOf(const Object& o) {
    if (o.part == 1) return kLargeDisc;
    return o.part == 3 ? kHittingAfterimage : kSmallDisc;
}

void LeaveAfterimage(Object& o) {
    const int level = o.Owner().effectiveSkillLevels[kRollingDiscIndex];
    const float p[] = {o.params[0], 1.0f, level > 3 ? 3.0f : 2.0f, o.scaleX};
    o.CreateObject(kObjectRollingDisc, o.x, o.y, o.facing, kLayerFront, p, 4);
}

// Frame 0: the disc rolls, its box growing with it; false when the tick ends.
bool RollDisc(Object& o, const DiscKind& k) {
    const bool hitting = o.part == 3;
    if (o.CheckOwnerHit(0, hitting ? 0 : 3, hitting ? 0 : 8)) {
        Die(o);
        return false;
    }
    const auto w = static_cast<std::int32_t>(k.scaledWidth ? 20.0f * o.scaleX : 20.0f);
    const auto h = static_cast<std::int32_t>(50.0f * o.scaleX);
    o.SetExtraAttackBox(-w, h, w, -h, static_cast<std::int16_t>(o.params[0]), 0, 0);
    ScaleUp(o, k.growth);
    if (k.afterimageEvery > 0 && o.partTicks % k.afterimageEvery == 0) LeaveAfterimage(o);
    o.CheckGrazed(0);
    if (k.clashes) o.CheckBulletClash(3);
    const bool spent = hitting ? (o.hitResult != 0 || o.partTicks >= 30) : o.hitResult != 0;
    if (spent && (k.reHitLimit == 0 || o.hitsLeft < 1)) {
        o.NextFrame();
        if (hitting) o.hitsLeft = 0;
    } else if (o.hitResult != 0) {
        ReHit(o, k.reHitLimit);
    }
    return true;
}

// False when the disc ended.
bool RunRollingDisc(Object& o) {
    const DiscKind& k = DiscKindOf(o);
    o.rotationZ += 6.0f;
    if (o.frame == 0) {
        if (!RollDisc(o, k)) return false;
    } else {
        o.params[1] = std::max(0.5f, o.params[1] - 0.5f);
        if (o.part == 3) ScaleUp(o, 0.03f);
        if (FadeOutDarkening(o, 10, 0x0000FFFF)) return false;
    }
    if (o.x > k.right || o.x < k.left || o.y > 1060.0f || o.y < -600.0f) {
        Die(o);
        return false;
    }
    HeadAlongParams(o);
    return true;
}

void UpdateRollingDisc(Object& o) {
    if (EndsOnVanish(o)) return;
    bool goesOn = true;
    if (o.part == 2) {
        HeadAlongParams(o);
        ScaleUp(o, 0.1f);
        goesOn = !FadeOutDarkening(o, 10, 0x0000FFFF);
    } else {
        goesOn = RunRollingDisc(o);
    }
    if (!goesOn) return;
    Move(o);
    StepOrDie(o);
}

constexpr Object::Entry kSkillSlot1ObjectsEntries[] = {
    {kObjectLance, kObjectLance, EnterLanceObject, UpdateLanceObject},
    {kObjectBeamFan, kObjectBeamFan, EnterBeamFanObject, UpdateBeamFan},
    {kObjectStoryBeamFan, kObjectStoryBeamFan, EnterBeamFanObject, UpdateBeamFan},
    {kObjectRollingDisc, kObjectRollingDisc, EnterRollingDisc, UpdateRollingDisc},
};

}  // namespace

namespace pirrel {

std::span<const PirrelObject::Entry> SkillSlot1Objects() {
    return kSkillSlot1ObjectsEntries;
}

}  // namespace pirrel
