// The gaps, drops and rocks 910 of the story drops 720 and 721: the travel gap 826 with the
// drop that carries the fighter out of the floor (slower for 720, its drop at a random height
// throwing rocks for 721), and the rocks and their splinters.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "effects/mask_sprite.h"
#include "fighters/orvane/orvane_object_steps.h"
#include "fighters/orvane/orvane_story.h"

namespace {

using namespace orvane;
using namespace object_kit;
using Object = OrvaneObject;

// These numbers also arrive as the third spawn parameter: the drop actions pass 9, 10 and 12, so
// both sides have to change together. The falling drop must stay right after the rising one, which
// reaches it with NextPart.
constexpr std::int16_t kOpponentDropPart = 9;
constexpr std::int16_t kRisingDropPart = 10;
constexpr std::int16_t kFallingDropPart = 11;
constexpr std::int16_t kRockPart = 12;
constexpr std::int16_t kSplinterPart = 13;
constexpr float kOverTheHead = 130.0f;
// The same 40 that ComeOut takes from the fighter's rotation each tick, so drop and fighter turn
// at one rate, a full turn in nine ticks.
constexpr float kDropSpin = -40.0f;

bool OwnerDrops(const Object& o) {
    return OwnerIn(o, kStoryDropOnOpponent, kStoryDropAtRandom);
}

void EnterStoryDropGap(Object& o) {
    EnsureParams(o, 3);
    EnterTravelGap(o);
    if (o.part == kOpponentDropPart) {
        // The drop of 720 starts upward at 20 and loses 0.3 an update in RunStoryFallingDrop, so
        // it turns downward on the 67th.
        o.vx = 0.0f;
        o.vy = 20.0f;
    } else if (o.part == kRockPart || o.part == kSplinterPart) {
        HeadingMotion(o);
        SetScale(o, DrawF(6) * 0.1f + 0.75f);
        // Splinters enter through this same function. Spawning them only for a rock keeps them
        // from spawning more splinters without end.
        if (o.part == kRockPart) {
            o.hitsLeft = 1;
            for (int i = 0; i < 3; ++i) {
                const float heading = -DrawF(80) - 10.0f;
                SpawnAt(o, kObjectStoryDropGap, o.x, o.y, heading, DrawF(8) + 5.0f, kSplinterPart);
            }
        }
    }
}

// Over the drop's head while the drop lives, then over the fighter's until the drop ends.
bool RunDropHeadGap(Object& o) {
    const Orvane& owner = o.Owner();
    if (owner.hitStop == 0) o.rotationZ += 20.0f;
    if (o.parent && o.parent->alive) {
        // The gap is placed one tick of velocity ahead of what it follows. vx counts along the
        // facing and needs its sign, vy does not.
        o.x = o.parent->x + o.facing * o.parent->vx;
        o.y = o.parent->y + kOverTheHead + o.parent->vy;
        return true;
    }
    o.ReleaseMaskSprite();
    o.x = owner.x + o.facing * owner.vx;
    o.y = owner.y + kOverTheHead + owner.vy;
    // Leaving the drop actions ends the gap at once. A fighter that has landed is in part 3, and
    // only then does the gap fade out.
    if (!OwnerDrops(o)) {
        Die(o);
        return false;
    }
    if (owner.part == 3) return !FadeOut(o, 20);
    return true;
}

void FollowTheFighter(Object& o) {
    o.x = o.Owner().x;
    o.y = o.Owner().y;
}

// 721's drop rises under the fighter and throws rocks ahead while the fighter waits in its
// frame 1 (every 6, 4 or 2 frames from difficulty 1, none at 0), until frame 2 lets it fall.
bool RunStoryRisingDrop(Object& o) {
    const Orvane& owner = o.Owner();
    if (owner.action != kStoryDropAtRandom) {
        Die(o);
        return false;
    }
    o.x = owner.x;
    // values[0] is the drop's height relative to the fighter, while the mask stays level with the
    // fighter itself.
    o.y = owner.y + o.values[0];
    if (o.mask) {
        o.mask->x = o.x;
        o.mask->y = owner.y;
    }
    // The offset climbs 20 a tick and is held at 115 below the fighter: -130 would become -110 and
    // is cut to -115.
    o.values[0] = std::min(o.values[0] + 20.0f, -115.0f);
    if (owner.hitStop == 0) o.rotationZ += kDropSpin;
    const int d = fighter_kit::StoryCpuDifficulty();
    // The difficulty must stay within 0 to 3: the tables have four entries and the divisor would
    // be 0 at 4. At 0 the d > 0 test stops the throw before the division.
    if (owner.part == 1 && owner.frame == 1 && d > 0 && o.partTicks % (8 - 2 * d) == 0) {
        constexpr std::uint32_t kSpeedDraw[] = {0, 50, 80, 100};
        constexpr float kSpeedFrom[] = {0.0f, 5.0f, 8.0f, 10.0f};
        const float heading = -50.0f - DrawF(50);
        // The draw counts in tenths: at difficulty 3 a draw of 40 gives 40 * 0.1 + 10 = 14.
        const float speed = DrawF(kSpeedDraw[d]) * 0.1f + kSpeedFrom[d];
        SpawnAt(o, kObjectStoryDropGap, o.x + 150.0f * o.facing, owner.y, heading, speed,
                kRockPart);
    }
    if (owner.part == 1 && owner.frame == 2) {
        // From the next update RunStoryFallingDrop takes over and removes 0.5 a tick, so 17.5
        // lasts 35 ticks before the drop turns downward.
        o.NextPart();
        o.vy = 17.5f;
    }
    return true;
}

bool RunStoryFallingDrop(Object& o) {
    if (o.part == kFallingDropPart && o.Owner().action != kStoryDropAtRandom) {
        Die(o);
        return false;
    }
    o.x = o.Owner().x;
    if (o.mask) {
        if (o.part == kFallingDropPart) o.mask->x = o.x;
        if (o.part == kOpponentDropPart) o.mask->y = FloorUnder(o);
    }
    o.vy -= o.part == kFallingDropPart ? 0.5f : 0.3f;
    o.rotationZ += kDropSpin;
    return !DropStep(o, o.part == kFallingDropPart ? 1.0f : 0.3f);
}

// Kills the object as well as reporting it, so callers hand back the negated result and do nothing
// more with it.
bool OffTheStageSides(Object& o) {
    if (o.x >= -50.0f && o.x <= 1330.0f) return false;
    Die(o);
    return true;
}

// A rock falls until it hits, lands or its owner is knocked out, then bursts where it is.
bool RunStoryRock(Object& o) {
    if (o.counters[0] == 0) {
        // The vy test lets a rock thrown upward from floor level or below get away instead of
        // bursting on its first tick.
        if (o.hitResult != 0 || o.Owner().hp < 1 || (o.y <= 0.0f && o.vy < 0.0f)) {
            SetScale(o, 3.0f);
            o.counters[0] = 1;
        }
        o.vy -= 0.15f;
        Move(o);
    } else {
        ScaleBy(o, 0.9f);
        if (FadeOutDarkening(o, 10, kRedGreen)) return false;
    }
    return !OffTheStageSides(o);
}

// A splinter has no hit or floor test: it shrinks and fades from its first tick and ends by that
// or by leaving the sides.
bool RunStorySplinter(Object& o) {
    o.vy -= 0.15f;
    Move(o);
    ScaleBy(o, 0.9f);
    if (FadeOutDarkening(o, 10, kRedGreen)) return false;
    return !OffTheStageSides(o);
}

void UpdateStoryDropGap(Object& o) {
    const Orvane& owner = o.Owner();
    bool goesOn = true;
    switch (o.part) {
        case 0:
            goesOn = RunDropHeadGap(o);
            break;
        case 1:
        case 6:
            if (OwnerDrops(o)) FollowTheFighter(o);
            break;
        case 2:
            FollowTheFighter(o);
            // Returning right after NextPart keeps StepOrDie from stepping the new part in the
            // same tick. Part 7 below does likewise.
            if (!(OwnerDrops(o) && owner.part == 0)) {
                o.NextPart();
                return;
            }
            break;
        case 4:
            goesOn = RunGapParticle(o);
            break;
        case 5:
            goesOn = SinkBelowTheFighter(o);
            break;
        case 7:
            if (OwnerDrops(o)) FollowTheFighter(o);
            if (!OwnerDrops(o) || owner.part > 1) {
                o.NextPart();
                return;
            }
            break;
        case kOpponentDropPart:
        case kFallingDropPart:
            goesOn = RunStoryFallingDrop(o);
            break;
        case kRisingDropPart:
            goesOn = RunStoryRisingDrop(o);
            break;
        case kRockPart:
            goesOn = RunStoryRock(o);
            break;
        case kSplinterPart:
            goesOn = RunStorySplinter(o);
            break;
        default:
            break;
    }
    if (!goesOn || !o.alive) return;
    if (StepOrDie(o)) return;
    // Parts run on into one another, so a gap carried from 3 into 4 or from 8 into 9 has reached
    // the start of another kind and ends. The test has to follow StepOrDie, which advances the
    // animation.
    if (PartJustBegun(o, 4) || PartJustBegun(o, kOpponentDropPart)) Die(o);
}

constexpr OrvaneObject::Entry kStoryDropObjects[] = {
    {kObjectStoryDropGap, kObjectStoryDropGap, EnterStoryDropGap, UpdateStoryDropGap},
};

}  // namespace

namespace orvane {

std::span<const OrvaneObject::Entry> StoryDropObjects() {
    return kStoryDropObjects;
}

}  // namespace orvane
