// Cradda's stones and water columns 920 of the hover 730/731: stones circling her (6 below
// her, 7 far below) that she throws once her hover reaches its part 3 and that raise a water
// column where they land; the column's head (0) that rises and falls back, the column (1)
// striking between the head and the floor, and their particles (2). Part 12 is the great
// shell's piece of the spell 619: it stays where it was made and ends with its sequence.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"
#include "fighters/cradda/cradda_story.h"

namespace {
namespace cradda_story_stone_objects_local {

using namespace cradda;
using object_kit::DrawF;

// One object kind fills several roles by part number, and the roles create one another: a stone
// that lands spawns a head, the head spawns the column as its child on entry, and both shed
// particles. The column has no motion of its own; it reads position, width and the stop flag
// counters[1] from its head, so that counter must mean the same in both. A stone keeps its state
// in counters[0] and uses params[0] and params[1] as angle and radius while circling, then as
// angle and speed once thrown.
constexpr std::int16_t kHead = 0;
constexpr std::int16_t kColumn = 1;
constexpr std::int16_t kParticle = 2;
constexpr std::int16_t kStoneNear = 6;
constexpr std::int16_t kStoneFar = 7;
constexpr std::int16_t kThrowFromPart = 3;
constexpr int kSoundStoneLands = 150;

enum StoneState : std::int16_t { kCircling = 0, kThrown = 1, kDropped = 2 };

void EnterStone(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    o.skillSlot = 0;
    switch (o.part) {
        case kHead:
            object_kit::SetScale(o, 0.1f);
            object_kit::SpawnChild(o, kObjectStoneColumn, o.x, o.y, o.facing, kLayerFront, 0.0f,
                                   0.0f, 1.0f);
            // The launch speed goes straight into vy; the angle passed with it is not used by the
            // head.
            o.vy = o.params[1];
            break;
        case kColumn:
            o.hitsLeft = 8;
            o.scaleX = 0.1f;
            o.scaleY = 1.0f;
            break;
        case kParticle:
            PolarVelocity(o);
            RandomSmallScale(o);
            RandomRotation(o);
            break;
        case kStoneNear:
        case kStoneFar:
            object_kit::SetAlpha(o, 0);
            // Base size between 0.75 and about 1.25, kept because Circle recomputes the scale from
            // it.
            o.values[0] = 0.75f + 0.01f * DrawF(50);
            break;
        default:
            break;
    }
}

void Particle(CraddaObject& o, float angleBase, std::uint32_t angleSpread, std::uint32_t speeds) {
    // The spread runs downwards from the base: -20 with 140 covers -160 to -20, and -30 with 120
    // covers -150 to -30, both centred on -90.
    const float angle = angleBase - DrawF(angleSpread);
    const float speed = DrawF(speeds);
    SpawnFrom(o, kObjectStoneColumn, o.x, o.y, o.facing, angle, speed, kParticle);
}

// True when the head ended.
bool RunHead(CraddaObject& o) {
    if (o.counters[1] == 0) {
        // The flag is not cleared again, so a head once stopped keeps shrinking after the owner
        // recovers, and its column follows.
        if (o.Owner().IsInHitStun()) o.counters[1] = 1;
    }
    if (o.counters[1] == 0) {
        if (o.partTicks % 5 == 0) Particle(o, -20.0f, 140, 5);
        // A quick rise and a slow sink: from 17.5 the speed is used up in 24 updates, after which
        // it grows downwards by just 0.025 an update.
        if (o.vy > 0.0f) {
            o.vy -= 0.75f;
            o.scaleX = std::min(o.scaleX + 0.07f, 1.0f);
        } else {
            o.vy -= 0.025f;
            o.scaleX *= 0.995f;
        }
    } else {
        o.scaleX *= 0.98f;
        if (o.scaleX < 0.01f || object_kit::FadeOut(o, 5)) {
            object_kit::Die(o);
            return true;
        }
    }
    if (o.IsLanding()) {
        object_kit::Die(o);
        return true;
    }
    o.scaleY = o.scaleX;
    o.y += o.vy;
    return false;
}

// True when the column ended. It stands between the floor and its head; without its head,
// or with the head stopped, it strikes no more and fades.
bool RunColumn(CraddaObject& o) {
    const CharacterObjectExBase* head = LiveParent(o);
    if (head) {
        o.x = head->x;
        // The height is measured from the column's own y, which stays where the stone landed.
        o.values[1] = head->y - o.y;
        o.scaleX = 3.0f * head->scaleX;
        o.counters[1] = head->counters[1];
    } else {
        // values[1] keeps the last height, so a column that lost its head fades at that length.
        o.counters[1] = 1;
    }
    o.values[0] += 30.0f;
    // Ends the column when the head is back at its foot. Since both start at the same y, the head
    // must have risen before the column's first update.
    if (o.values[1] <= 0.0f) {
        object_kit::Die(o);
        return true;
    }
    if (o.counters[1] == 0) {
        // Half of the 64-wide sprite at the current scale: scale 3 gives a box from -96 to 96,
        // reaching from the floor up to the head.
        const auto half = static_cast<std::int32_t>(32.0f * o.scaleX);
        o.SetExtraAttackBox(-half, static_cast<std::int32_t>(-o.values[1]), half, 0,
                            static_cast<std::int16_t>(o.params[0]), 0, 0);
        o.CheckGrazed(0);
        object_kit::ReArm(o, 6, o.counters[0]);
        if (o.partTicks % 3 == 0) Particle(o, -30.0f, 120, 8);
    } else {
        o.hitsLeft = 0;
        if (object_kit::FadeOut(o, 20)) return true;
        if (o.scaleX < 0.01f) {
            object_kit::Die(o);
            return true;
        }
    }
    o.SetSpriteRect(0.0f, o.values[0], 64.0f, -o.values[1]);
    return false;
}

void Circle(CraddaObject& o) {
    const Cradda& owner = o.Owner();
    const float below = o.part == kStoneNear ? 100.0f : 300.0f;
    const float angle = o.params[0];
    const float radius = o.params[1];
    o.x = owner.x + static_cast<float>(o.facing) * CosDeg(-angle) * radius;
    // A fifth of the radius is used vertically, which flattens the circle into an orbit seen from
    // the side: radius 200 moves 40 up and down.
    o.y = owner.y + below + 0.2f * radius * SinDeg(-angle);
    // The upper half of the orbit counts as its far side and is drawn behind.
    o.layer = SinDeg(-angle) > 0.0f ? kLayerBack : kLayerFront;
    object_kit::SetAlpha(o, std::min(255, object_kit::Alpha(o) + 15));
    o.params[0] += 1.0f;
    o.params[1] += 0.25f;
    object_kit::SetScale(o, o.values[0] + 0.1f * SinDeg(o.params[0]));
}

bool OwnerThrows(const CraddaObject& o) {
    const Cradda& owner = o.Owner();
    // A stone answers to the hover it belongs to; in another action of hers it goes on circling.
    const std::int16_t hover = o.part == kStoneNear ? kStoryHoverStones : kStoryHoverStonesLow;
    return owner.action == hover && owner.part >= kThrowFromPart;
}

void Throw(CraddaObject& o) {
    if (o.part == kStoneNear) {
        const float spread = 20.0f + DrawF(140);
        // Near stones scatter without aiming, between about 5 and 175; the far ones turn to the
        // target and stray by up to 15 either way.
        o.params[0] = spread + DrawF(30) - 15.0f;
    } else {
        o.TurnTowardTarget(0.0f, 180.0f, 100.0f);
        o.params[0] += DrawF(30) - 15.0f;
    }
    // Until now this held the orbit's radius, which would otherwise become the throwing speed.
    o.params[1] = 2.0f + DrawF(8);
    o.counters[0] = kThrown;
}

// True when the stone ended: where it lands it raises a column.
bool RunThrownStone(CraddaObject& o) {
    // A stone may be thrown before its fade-in of 17 updates is complete.
    object_kit::SetAlpha(o, 255);
    o.params[1] += 0.15f;
    PolarVelocity(o);
    if (!o.IsLanding()) return false;
    // Set on the floor before the spawn, because the head and the foot of the column take this y.
    o.y = object_kit::FloorUnder(o);
    o.PlayCharacterSound(kSoundStoneLands);
    SpawnFrom(o, kObjectStoneColumn, o.x, o.y, o.facing, -90.0f, 17.5f + DrawF(10), kHead);
    ShakeCamera(6.0f);
    object_kit::Die(o);
    return true;
}

// True when the stone ended.
bool RunStone(CraddaObject& o) {
    if (o.counters[0] != kDropped && o.Owner().IsInHitStun()) o.counters[0] = kDropped;
    switch (o.counters[0]) {
        case kCircling:
            Circle(o);
            // Throw sets just the state and params; the flight starts with the next update.
            if (OwnerThrows(o)) Throw(o);
            return false;
        case kThrown:
            return RunThrownStone(o);
        default:
            // Without this MoveAndStep would carry a thrown stone onward while it fades.
            o.vx = 0.0f;
            o.vy = 0.0f;
            object_kit::ScaleBy(o, 0.95f);
            return object_kit::FadeOut(o, 8);
    }
}

void UpdateStone(CraddaObject& o) {
    switch (o.part) {
        case kHead:
            if (RunHead(o)) return;
            // RunHead has already added vy to y, so the sequence is stepped here without
            // MoveAndStep, which would apply the speed again.
            object_kit::StepOrDie(o);
            return;
        case kColumn:
            if (RunColumn(o)) return;
            object_kit::StepOrDie(o);
            return;
        case kParticle:
            o.vy -= 0.3f;
            object_kit::ScaleUp(o, 0.005f);
            if (object_kit::FadeOut(o, 8)) return;
            MoveAndStep(o);
            return;
        case kStoneNear:
        case kStoneFar:
            if (RunStone(o) || object_kit::DiesOffStage(o)) return;
            MoveAndStep(o);
            return;
        default:
            object_kit::StepOrDie(o);
            return;
    }
}

constexpr CraddaObject::Entry kStoryStoneEntries[] = {
    {kObjectStoneColumn, kObjectStoneColumn, EnterStone, UpdateStone},
};

}  // namespace cradda_story_stone_objects_local
using namespace cradda_story_stone_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> StoryStoneObjects() {
    return kStoryStoneEntries;
}

}  // namespace cradda
