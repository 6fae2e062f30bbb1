// The objects of the slot-0 skills: the gap and falling block 810 with its debris and rings
// (the beam skills throw its debris too), the fan 811 and its blades, and the line gap 812
// with its warnings, line shots and afterimages.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_ids.h"
#include "fighters/orvane/orvane_object.h"
#include "fighters/orvane/orvane_object_steps.h"

namespace {

using namespace orvane;
using namespace object_kit;
using Object = OrvaneObject;

constexpr std::int32_t kVanishes = 5;

// Callers pass the number stored in skillSlot: 0 for the block, 4 for the fan, 8 for the line gap.
int OwnerLevel(const Object& o, int cardIndex) {
    return o.Owner().effectiveSkillLevels[static_cast<std::size_t>(cardIndex)];
}

// 810 ---------------------------------------------------------------------------------
constexpr float kGapAboveFloor = 650.0f;
constexpr std::int16_t kGapClosing = 21;
constexpr int kOwnSoundBlockLands = 11;

// The third parameter selects the part: 0 the gap, 1 to 3 the falling block, 4 debris, 5 and the
// last one the rings. The gap ignores the height it was spawned at and hangs a fixed distance
// above the floor. For the ring in part 5 the first parameter is its number of hits, not a
// heading.
void EnterBlock(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.skillSlot = 0;
    GotoStartPart(o);
    if (o.part == 0) o.y = FloorUnder(o) + kGapAboveFloor;
    if (o.part >= 1 && o.part <= 3) {
        o.vy = -25.0f;
        PutMask(o, kObjectMaskSlit, o.x, o.y, 1.0f, 1.0f, o.facing);
    }
    if (o.part == 5) o.hitsLeft = static_cast<std::int8_t>(o.params[0]);
}

// The gap drops its block at a frame the level brings forward; a hit on the owner closes it
// at once (frame 21). False when it was closed so: the frame's program stops there.
bool OpenGapAbove(Object& o) {
    // The frame test keeps a long hit stun from setting frame 21 again and again, which would hold
    // the closing animation at its start.
    if (o.Owner().IsInHitStun() && o.frame < kGapClosing) {
        o.SetFrame(kGapClosing);
        return false;
    }
    const int level = OwnerLevel(o, 0);
    // Frame 10 below level 2, frame 8 at levels 2 and 3, frame 6 from level 4. The timer test lets
    // the drop happen once, even if that animation frame lasts several ticks.
    const int dropFrame = level >= 4 ? 6 : (level >= 2 ? 8 : 10);
    if (o.frame == dropFrame && o.frameTimer == 0) {
        SpawnAt(o, kObjectFallingBlock, o.x, o.y, 0.0f, 0.0f, 1.0f);
    }
    return true;
}

// The block lands: six pieces of debris and, from level 3, two rings (the one behind
// harmless once the block has hit).
void BlockLands(Object& o) {
    // NextFrame takes the block off frame 0, and that is what makes RunBlock stop the fall and
    // start the fade. The speed is cleared because the caller still runs Move afterwards.
    const float floor = FloorUnder(o);
    o.ReleaseMaskSprite();
    o.vy = 0.0f;
    o.y = floor;
    o.NextFrame();
    ShakeCamera(5.0f);
    o.PlayCharacterSound(kOwnSoundBlockLands);
    for (int i = 0; i < 6; ++i) {
        // Each piece gets its own 40-degree sector: the first lies between -20 and 20, the fourth
        // between 160 and 200. Headings below 0 or above 180 are drawn behind, the others in
        // front.
        const float heading = static_cast<float>(i * 60 - 20) + DrawF(40);
        const float speed = DrawF(8) + 20.0f;
        SpawnAt(o, kObjectFallingBlock, o.x, o.y, heading, speed, 4.0f,
                heading < 0.0f || heading > 180.0f ? kLayerBack : kLayerFront);
    }
    if (OwnerLevel(o, 0) >= 3) {
        // EnterBlock turns this value into the hits of the ring in part 5, so a block that already
        // made contact while falling leaves that ring with none.
        const float harmful = o.hitResult == 0 ? 1.0f : 0.0f;
        SpawnAt(o, kObjectFallingBlock, o.x, o.y, harmful, 0.4f, 5.0f, kLayerBack);
        SpawnAt(o, kObjectFallingBlock, o.x, o.y, harmful, 0.4f, 6.0f, kLayerFront);
    }
}

// False when the frame's program stops.
bool RunBlock(Object& o) {
    switch (o.part) {
        case 0:
            return OpenGapAbove(o);
        case 1:
        case 2:
        case 3:
            if (o.frame == 0) {
                // The test looks at where the coming move would end, so the block is placed on the
                // floor before it can sink below it.
                o.vy -= 0.5f;
                if (o.y + o.vy <= FloorUnder(o)) BlockLands(o);
            } else if (FadeOut(o, 5)) {
                return false;
            }
            Move(o);
            return true;
        // Debris is moved here by hand and not through Move: only a quarter of the vertical speed
        // is used, which flattens the scatter into an ellipse as if seen along the ground.
        case 4:
            o.params[1] *= 0.9f;
            HeadingMotion(o);
            if (FadeOut(o, 10)) return false;
            o.x += o.facing * o.vx;
            o.y += 0.25f * o.vy;
            return true;
        case 5:
            // The ring can hit only during its first two ticks; after that it is just a fading
            // picture.
            if (o.partTicks >= 2) o.hitsLeft = 0;
            ScaleUp(o, o.params[1]);
            o.params[1] *= 0.92f;
            return !FadeOut(o, 10);
        default:
            o.scaleY *= 0.99f;
            o.scaleX += o.params[1];
            o.params[1] *= 0.9f;
            return !FadeOut(o, 10);
    }
}

// When RunBlock returns false, the bounds test and the animation step are skipped as well. A gap
// whose part 0 plays out would run on into part 1, the falling block, so it is removed there.
void UpdateBlockObject(Object& o) {
    if (o.hitResult == kVanishes) {
        Die(o);
        return;
    }
    if (!RunBlock(o)) return;
    if (Outside(o, -100.0f, 1380.0f, -120.0f, 1000.0f)) {
        Die(o);
        return;
    }
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, 1)) Die(o);
}

// 811 ---------------------------------------------------------------------------------
constexpr int kBlades = 7;

void EnterFanObject(Object& o) {
    EnsureParams(o, 3);
    o.hitsLeft = 1;
    o.skillSlot = 4;
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    // This undoes the offset RunFan gave the blade, so all seven masks land on one point, 5 units
    // ahead of the fan, whatever the heading.
    if (o.part == 1) {
        const float a = -o.params[0];
        PutMask(o, kObjectMaskGap, o.x - o.facing * (100.0f * CosDeg(a) - 105.0f),
                o.y - 100.0f * SinDeg(a), 4.0f, 4.0f, o.facing);
    }
}

bool OwnerFans(const Object& o) {
    return o.Owner().action == 505 || o.Owner().action == 506;
}

// Seven blades leave at tick 2 with headings from -30 to 30 in steps of 10, set on an arc of
// radius 100 that passes through the fan; the middle one (i = 3) starts exactly on it. If the
// owner's action has already ended by then, counters[0] is 1 and no blades come.
void RunFan(Object& o) {
    if (o.counters[0] == 0 && o.partTicks == 2) {
        for (int i = 0; i < kBlades; ++i) {
            const float a = static_cast<float>(10 * i - 30);
            SpawnAt(o, kObjectFan, o.x + o.facing * (100.0f * CosDeg(-a) - 100.0f),
                    o.y + 100.0f * SinDeg(-a), a, 35.0f, 1.0f);
        }
    }
    const Orvane& owner = o.Owner();
    const bool ended = !OwnerFans(o) || (owner.part == 0 && owner.frame > 7) ||
                       (owner.part == 1 && owner.frame > 5);
    if (ended) o.counters[0] = 1;
}

// A blade flies out and stops; one that hit flies back harmless, one that missed comes
// back as a boomerang from level 2.
void RunBlade(Object& o) {
    // counters[0] is the stage: 0 flying out, 1 waiting, 2 harmless return, 3 the second attack.
    // counters[4] remembers the outcome of the first flight: 1 for a hit, 2 for a miss.
    HeadingMotion(o);
    o.CheckGrazed(0);
    if (o.partTicks >= 4 && o.counters[0] == 0) {
        // The outcome has to be recorded before hitsLeft is cleared on the next line, and only
        // once, or every blade would later count as one that hit.
        if (o.counters[4] == 0) o.counters[4] = static_cast<std::int16_t>(o.hitsLeft > 0 ? 2 : 1);
        o.hitsLeft = 0;
        // From 35 the speed falls to 8.75, then 2.19, and drops under 0.01 on the sixth cut. If
        // the owner leaves the fan actions, the blade stops at once.
        o.params[1] *= 0.25f;
        if (o.params[1] <= 0.01f || !OwnerFans(o)) {
            o.params[1] = 0.0f;
            o.counters[0] = 1;
            o.partTicks = 0;
        }
    }
    if (o.counters[0] == 1 && (o.partTicks > 9 || !OwnerFans(o))) {
        // Waiting the full ten ticks is required, so an owner who leaves the fan actions early
        // gets only the harmless return, even from a blade that missed.
        const bool returns = o.counters[4] == 2 && OwnerLevel(o, 4) > 1 && o.partTicks > 9;
        o.counters[0] = static_cast<std::int16_t>(returns ? 3 : 2);
        if (returns) {
            o.hitsLeft = 1;
            o.hitResult = 0;
        }
        o.partTicks = 0;
    }
    if (o.counters[0] == 2) {
        o.params[1] = -40.0f;
        if (o.partTicks > 9) {
            Die(o);
            return;
        }
    }
    if (o.counters[0] == 3) {
        if (o.CheckOwnerHit(1, 0, 2)) {
            Die(o);
            return;
        }
        // Replaces the velocity HeadingMotion set at the top. The speed depends on the heading: 30
        // at 0 degrees, about 28.7 at 30 degrees.
        o.SetVelocityPolar(o.params[0], 20.0f + 10.0f * CosDeg(o.params[0]));
        o.CheckGrazed(0);
        if (o.hitsLeft < 1 && FadeOut(o, 15)) return;
        if (o.x > 1680.0f || o.x < -400.0f) {
            Die(o);
            return;
        }
    }
    Move(o);
}

// RunBlade reports nothing back, so alive is tested before the animation step.
void UpdateFanObject(Object& o) {
    if (o.part == 0) {
        RunFan(o);
        if (o.counters[0] == 1 && CloseUp(o)) return;
    } else {
        RunBlade(o);
        if (!o.alive) return;
    }
    StepOrDie(o);
}

// 812 ---------------------------------------------------------------------------------
constexpr int kOwnSoundLine = 22;
constexpr float kLineReach = 1280.0f;
constexpr std::int32_t kLinesFireAt = 80;

// values[0] means something different in each part: for the gaps (0 and 4) it is the share still
// to open, for the warning (1) it drives the growth in width.
void EnterLineGap(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = 8;
    o.rotationZ = o.params[0];
    GotoStartPart(o);
    if (o.part == 0 || o.part == 4) {
        o.values[0] = 1.0f;
        SetScale(o, 0.0f);
        SpawnAt(o, kObjectLineGap, o.x, o.y, 0.0f, 0.0f, 5.0f);
    }
    if (o.part == 1) o.values[0] = 18.0f;
    if (o.part == 2) {
        o.hitsLeft = 1;
        o.scaleY = 4.0f;
    }
}

// The part times the gap lays a line at: 40, 45 and 50, then one more at level 2 and
// another at level 4; the charged gap (part 4) lays one more, all five frames later.
bool LaysLineAt(const Object& o) {
    // At level 4 the plain gap lays five lines (40, 45, 50, 55, 60) and the charged one six, the
    // last at 65.
    const int level = OwnerLevel(o, 8);
    const std::int32_t extra = o.part == 4 ? 5 : 0;
    const std::int32_t t = o.partTicks;
    if (t == 40 || t == 45 || t == 50 || (extra != 0 && t == 55)) return true;
    if (t == 55 + extra && level >= 2) return true;
    return t == 60 + extra && level >= 4;
}

// The line starts 1280 units out, on the side opposite its heading, so it passes through the gap.
// The delay handed over shrinks as the gap ages, 40 for a line laid at 40 and 15 for one laid at
// 65, so that they all fire together.
void LayLine(Object& o, std::int16_t id) {
    const float r = DrawF(360);
    SpawnAt(o, id, o.x + o.facing * kLineReach * CosDeg(180.0f - r),
            o.y + kLineReach * SinDeg(180.0f - r), r,
            static_cast<float>(kLinesFireAt - o.partTicks), 1.0f);
    o.PlayCharacterSound(kOwnSoundLine);
}

// The gap opens, lays its lines and closes from part time 80.
void RunLineGap(Object& o) {
    // From part time 80 a hit on the owner no longer matters to the gap. Warnings already laid are
    // separate objects that don't check the owner, so they fire even if the gap is cancelled.
    o.rotationZ += 3.0f;
    if (o.partTicks >= kLinesFireAt) {
        ScaleUp(o, 0.2f);
        FadeOutDarkening(o, 25, 0x00FFFF00u);
        return;
    }
    if (o.CheckOwnerHit(0, 2, 5)) {
        Die(o);
        return;
    }
    if (o.partTicks % 6 == 0) SpawnAt(o, kObjectLineGap, o.x, o.y, o.rotationZ, o.scaleX, 3.0f);
    if (LaysLineAt(o)) LayLine(o, kObjectLineGap);
    // The scale runs 0, 0.1, 0.19 and so on, closing in on 1 without quite reaching it.
    SetScale(o, 1.0f - o.values[0]);
    o.values[0] *= 0.9f;
}

void UpdateLineGap(Object& o) {
    switch (o.part) {
        case 0:
        case 4:
            RunLineGap(o);
            break;
        case 1:
            RunLineWarning(o, kObjectLineGap, false);
            break;
        case 2:
            HeadingMotion(o);
            o.scaleX += 0.75f;
            o.scaleY *= 0.98f;
            // From tick 40 the line shot can't hit any more and only fades while it flies on.
            if (o.partTicks >= 40) {
                o.hitsLeft = 0;
                if (FadeOutDarkening(o, 5, 0x00FFFF00u)) return;
            }
            Move(o);
            break;
        case 3:
            o.rotationZ -= 3.0f;
            ScaleUp(o, 0.1f);
            FadeOutDarkening(o, 10, 0x00FFFF00u);
            break;
        default:
            o.rotationZ -= 6.0f;
            ScaleUp(o, 0.15f);
            FadeOutDarkening(o, 20, 0x00FFFF00u);
            break;
    }
    if (o.alive) StepOrDie(o);
}

constexpr OrvaneObject::Entry kOrvaneBlockObjects[] = {
    {kObjectFallingBlock, kObjectFallingBlock, EnterBlock, UpdateBlockObject},
    {kObjectFan, kObjectFan, EnterFanObject, UpdateFanObject},
    {kObjectLineGap, kObjectLineGap, EnterLineGap, UpdateLineGap},
};

}  // namespace

namespace orvane {

// Widens toward 36 (0, then 7.2, then 12.96) while it thins out. The id names the object type to
// fire, and that type must have its line shot in part 2.
void RunLineWarning(OrvaneObject& o, std::int16_t id, bool sound) {
    o.scaleX = 2.0f * (18.0f - o.values[0]);
    o.scaleY *= 0.95f;
    o.values[0] *= 0.8f;
    const std::uint32_t green = (o.color >> 8) & 0xFF;
    // Taking 3 from a green below 3 would borrow from red, so both bytes are cleared instead. Only
    // green is tested, which relies on red not being the lower one.
    if (green < 3) {
        o.color &= 0xFF0000FFu;
    } else {
        o.color -= 0x00030300u;
    }
    if (o.partTicks == static_cast<std::int32_t>(o.params[1])) {
        SpawnAt(o, id, o.x, o.y, o.params[0], 80.0f, 2.0f);
        if (sound) o.PlayCharacterSound(23);
    }
    // From a height of 1 the thinning takes 104 frames to get here, well past the longest delay of
    // 40 that LayLine hands out, so the shot is fired before the warning dies.
    if (o.scaleY <= 0.005f) Die(o);
}

std::span<const OrvaneObject::Entry> BlockObjects() {
    return kOrvaneBlockObjects;
}

}  // namespace orvane
