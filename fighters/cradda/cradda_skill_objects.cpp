// The objects of Cradda's column and bubble skills: the water column 810 (its body, the
// column stretched between the body and the floor, particles and the air form's top glow)
// and the bubble 815.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_skill_objects_local {

using namespace cradda;
using object_kit::DrawF;

constexpr std::int8_t kColumnSkill = 0;
constexpr std::int8_t kBubbleSkill = 1;

// Column parts.
constexpr std::int16_t kBody = 0;
constexpr std::int16_t kColumn = 1;
constexpr std::int16_t kParticle = 2;
constexpr std::int16_t kAirBody = 3;
constexpr std::int16_t kAirColumn = 4;
constexpr std::int16_t kTopGlow = 5;

// The action range includes both ends but belowPart is excluded: with 500, 501 and 3, action 501
// in part 2 passes and part 3 does not.
bool OwnerIn(const CraddaObject& o, std::int16_t first, std::int16_t last, std::int16_t belowPart) {
    const Cradda& owner = o.Owner();
    return owner.action >= first && owner.action <= last && owner.part < belowPart;
}

bool InsideStage(const CraddaObject& o) {
    return o.x <= 1380.0f && o.x >= -100.0f && o.y <= 1000.0f && o.y >= -100.0f;
}

// Particles use the same parameter as their speed, so this is a size only for the other column
// parts.
float Size(const CraddaObject& o) {
    return o.Param(1);
}

void EnterColumn(CraddaObject& o) {
    o.skillSlot = kColumnSkill;
    object_kit::GotoStartPart(o);
    const float s = Size(o);
    switch (o.part) {
        case kBody:
            object_kit::SetScale(o, s * 0.1f);
            // Spawned as a child so that RunColumn can reach this body through parentObject; the
            // last value is the part the child starts in.
            object_kit::SpawnChild(o, kObjectColumn, o.x, o.y, o.facing, kLayerFront, 0.0f, s,
                                   1.0f);
            break;
        case kColumn:
        case kAirColumn:
            o.hitsLeft = 8;
            o.scaleX = o.part == kColumn ? s * 0.1f : 0.1f;
            // The height scale stays at 1 because RunColumn sets the length through the sprite
            // rect; it also replaces scaleX on its first update.
            o.scaleY = 1.0f;
            break;
        case kParticle:
            PolarVelocity(o);
            RandomSmallScale(o);
            RandomRotation(o);
            break;
        case kAirBody:
            object_kit::SetScale(o, s * 0.1f);
            object_kit::SpawnChild(o, kObjectColumn, o.x, o.y, o.facing, kLayerFront, 0.0f, s,
                                   4.0f);
            object_kit::SpawnChild(o, kObjectColumn, o.x, o.y, o.facing, kLayerFront, 0.0f, s,
                                   5.0f);
            break;
        case kTopGlow:
            object_kit::SetScale(o, 0.1f);
            break;
        default:
            break;
    }
}

void Grow(CraddaObject& o, float s) {
    // From the starting tenth of s, steps of 7% of s reach full size in 13 ticks, and the minimum
    // stops it there.
    object_kit::SetScale(o, std::min(s, o.scaleX + 0.07f * s));
}

// The detached body sinks, shrinks and fades; false once gone.
bool Detached(CraddaObject& o, float s) {
    o.vy -= 0.2f;
    object_kit::ScaleBy(o, 0.97f);
    if (object_kit::FadeOut(o, 5)) return false;
    if (o.scaleX < s * 0.01f) {
        object_kit::Die(o);
        return false;
    }
    return true;
}

bool RunBody(CraddaObject& o) {
    const float s = Size(o);
    // counters[1] is a one-way switch: 0 while the body follows the owner, 1 once it is released.
    // It never goes back, even if she enters a matching action again.
    if (o.counters[1] == 0) {
        if (o.part == kBody && OwnerIn(o, 500, 501, 3)) {
            o.x = o.Owner().x;
            o.y = o.Owner().y;
        } else if (o.part == kAirBody && OwnerIn(o, 502, 503, 4)) {
            o.values[2] += 0.5f;
            // The body drops below the owner faster each tick: with both values starting at 0 the
            // offset is -18.5, then -37.5. The floor limits where it is drawn, not the offset
            // itself.
            o.values[0] -= o.values[2] + 18.0f;
            o.y = std::max(o.Owner().y + o.values[0], object_kit::FloorUnder(o));
            o.x = o.Owner().x;
        } else {
            o.counters[1] = 1;
        }
        if (o.counters[1] == 0 && o.partTicks % 5 == 0) {
            // The speed is drawn before the angle (the order the pinned runs were made in).
            const float speed = DrawF(5);
            const float angle = -20.0f - DrawF(140);
            SpawnFrom(o, kObjectColumn, o.x, o.y, o.facing, angle, speed, 2.0f);
        }
        // On the tick of release this still runs once, and Detached then starts the sinking in the
        // same call.
        Grow(o, s);
    }
    return o.counters[1] == 0 || Detached(o, s);
}

// The column between its body (the parent) and its foot; it hits while its skill runs.
bool RunColumn(CraddaObject& o) {
    const float s = Size(o);
    const CharacterObjectExBase* body = o.parentObject;
    if (!body) {
        object_kit::Die(o);
        return false;
    }
    const bool air = o.part == kAirColumn;
    o.x = body->x;
    if (air) o.y = o.Owner().y;
    // Signed distance from the foot to the body. The ground column keeps its own y as the foot
    // with the body above it; the air column's foot follows the owner and its body lies below, so
    // there the value is negative.
    o.values[1] = body->y - o.y;
    o.values[0] += air ? -30.0f : 30.0f;
    o.scaleX = 2.0f * body->scaleX;
    if (o.counters[1] == 0) {
        // The attack box is rebuilt every tick to match the stretch. With the body at scale 1
        // scaleX is 2, so the box reaches 64 to each side, and a body 300 above the foot gives a
        // vertical span from -300 to 0.
        const auto half = static_cast<std::int32_t>(32.0f * o.scaleX);
        o.SetExtraAttackBox(-half, static_cast<std::int32_t>(-o.values[1]), half, 0,
                            static_cast<std::int16_t>(o.Param(0)), 0, 0);
        const bool running = air ? OwnerIn(o, 502, 503, 4) : OwnerIn(o, 500, 501, 3);
        if (running) {
            o.CheckGrazed(0);
            // counters[0] is handed to ReArm, so the release switch has to stay in counters[1].
            object_kit::ReArm(o, 5, o.counters[0]);
        } else {
            o.counters[1] = 1;
            // With no hits left the column is only a picture while it fades.
            o.hitsLeft = 0;
        }
        if (o.partTicks % 3 == 0) {
            const float speed = DrawF(8);
            const float angle = -30.0f - DrawF(120);
            SpawnFrom(o, kObjectColumn, o.x, o.y, o.facing, angle, speed, 2.0f);
        }
    } else {
        if (object_kit::FadeOutDarkening(o, 20, 0x00FFFFFFu)) return false;
        // scaleX is copied from the body each tick, so this threshold is reached through the
        // body's shrinking, not the column's own.
        if (o.scaleX < s * 0.01f) {
            object_kit::Die(o);
            return false;
        }
    }
    // Set in both phases, so the column stays attached to its body while that sinks.
    o.SetSpriteRect(0.0f, o.values[0], 512.0f, -o.values[1]);
    return true;
}

bool RunTopGlow(CraddaObject& o) {
    const float s = Size(o);
    if (o.counters[0] == 0) {
        Grow(o, s);
        o.x = o.Owner().x;
        o.y = o.Owner().y;
        if (!OwnerIn(o, 502, 503, 4)) o.counters[0] = 1;
        return true;
    }
    object_kit::ScaleBy(o, 0.98f);
    // The counter is both the release flag and a timer: it goes from 1 at release to 14 over 13
    // ticks of shrinking alone, and fading begins at 15.
    if (++o.counters[0] <= 14) return true;
    if (object_kit::FadeOut(o, 20)) return false;
    if (o.scaleX < s * 0.01f) {
        object_kit::Die(o);
        return false;
    }
    return true;
}

void UpdateColumn(CraddaObject& o) {
    bool goesOn = true;
    switch (o.part) {
        case kBody:
        case kAirBody:
            goesOn = RunBody(o);
            break;
        case kColumn:
        case kAirColumn:
            goesOn = RunColumn(o);
            break;
        case kParticle:
            o.vy -= 0.3f;
            object_kit::ScaleUp(o, 0.005f);
            goesOn = !object_kit::FadeOut(o, 8);
            break;
        case kTopGlow:
            goesOn = RunTopGlow(o);
            break;
        default:
            break;
    }
    if (!goesOn) return;
    // Checked after the part's own update, so it judges the position just set, and it applies to
    // each column part.
    if (!InsideStage(o)) {
        object_kit::Die(o);
        return;
    }
    MoveAndStep(o);
}

// Bubble parts: appear and hold by size (0/1, 3/4, 6/7, 9/10; the vanish follows each hold)
// and the ring 12.
constexpr std::int16_t kRing = 12;

bool IsAppear(std::int16_t part) {
    return part == 0 || part == 3 || part == 6 || part == 9;
}
bool IsHold(std::int16_t part) {
    return part == 1 || part == 4 || part == 7 || part == 10;
}

void EnterBubble(CraddaObject& o) {
    o.skillSlot = kBubbleSkill;
    object_kit::GotoStartPart(o);
    if (IsAppear(o.part)) {
        o.JoinObjectList(&o.Owner());
        // For a bubble this is the pulse angle in degrees; for the ring below it is the growth per
        // tick.
        o.values[0] = 0.1f;
        o.hitsLeft = 4;
        o.values[1] = 0.5f;
    }
    if (o.part == kRing) o.values[0] = 0.5f;
}

void UpdateBubble(CraddaObject& o) {
    if (IsAppear(o.part) || IsHold(o.part)) {
        if (OwnerIn(o, 520, 524, 4)) {
            o.x = o.Owner().x;
            o.y = OwnerHandY(o);
            o.values[0] += 6.0f;
            // Width and height pulse by 5% a quarter turn apart: at 90 degrees the width is 1.05
            // and the height 1.0. At 6 degrees a tick one pulse takes 60 ticks.
            o.scaleX = 1.0f + 0.05f * SinDeg(o.values[0]);
            o.scaleY = 1.0f + 0.05f * SinDeg(o.values[0] + 90.0f);
        } else {
            // Both lead to the vanish part of the same size: 3 + 2 and 4 + 1 each give 5.
            o.GotoPart(static_cast<std::int16_t>(o.part + (IsAppear(o.part) ? 2 : 1)));
        }
    }
    if (o.part == kRing) {
        object_kit::ScaleUp(o, o.values[0]);
        // Growth slows each tick, 0.5, 0.45, 0.405 and so on, so the total added stays below 5.
        o.values[0] *= 0.9f;
        if (object_kit::FadeOut(o, 10)) return;
    }
    // The owner's hit stop freezes only the animation; the following and pulsing above go on.
    if (o.Owner().hitStop != 0) return;
    if (object_kit::StepOrDie(o)) return;
    // The parts of all sizes follow one another, so stepping past a vanish part would begin the
    // next size, or the ring after 11. The object ends there instead.
    for (const std::int16_t next : {3, 6, 9, 12}) {
        if (object_kit::PartJustBegun(o, next)) {
            object_kit::Die(o);
            return;
        }
    }
}

constexpr CraddaObject::Entry kCraddaSkillObjects[] = {
    {kObjectColumn, kObjectColumn, EnterColumn, UpdateColumn},
    {kObjectBubble, kObjectBubble, EnterBubble, UpdateBubble},
};

}  // namespace cradda_skill_objects_local
using namespace cradda_skill_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> SkillObjects() {
    return kCraddaSkillObjects;
}

}  // namespace cradda
