// Objects of the scenes: the debris 971 of the scene action 788 and the scripted carrier
// 999 of scenario event 8, which carries the fighter off (sequences 0-3), or drops in,
// tells the script it landed (`scriptLanded`), waits for the script's go (`scriptResume`)
// and flies off again (4-8).
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren_story_object_kit.h"

using namespace object_kit;

namespace {

using namespace tavren;

void EnterDebris(TavrenObject& o) {
    GotoStartPart(o);
    if (o.part > 1) return;
    SetScale(o, 0.75f + 0.1f * DrawF(10));
    o.rotationZ = DrawF(360);
    if (o.part == 0) FlyByParams(o);
}

void UpdateDebris(TavrenObject& o) {
    if (o.part == 0) {
        o.vx *= 0.995f;
        o.vy += 0.25f;
        ScaleUp(o, 0.01f);
        if (o.partTicks >= 20 && FadeOut(o, 5)) return;
    } else if (o.part == 1) {
        o.params[1] *= 0.99f;
        ScaleUp(o, 0.02f);
        FlyByParams(o);
        if (FadeOut(o, 5)) return;
    }
    Move(o);
    StepOrDie(o);
}

constexpr std::int16_t kDropInPart = 4;
constexpr std::int16_t kLandedPart = 5;
constexpr std::int16_t kWaitingPart = 6;
constexpr std::int16_t kLeavingPart = 8;
constexpr float kDropInFall = 0.35f;
constexpr float kFlightSpeed = 15.0f;
constexpr float kFlightGravity = 0.2f;

void EnterCarrier(TavrenObject& o) {
    GotoStartPart(o);
    if (o.part == kDropInPart) {
        o.vx = o.Param(0);
        o.vy = o.Param(1);
    }
}

void UpdateCarrier(TavrenObject& o) {
    Tavren& owner = o.Owner();
    if (o.part <= 3) {
        owner.x = o.x;
        if (o.x > 1480.0f || o.x < -200.0f) {
            Die(o);
            return;
        }
        if (o.part >= 1) o.vy -= o.gravity;
    } else if (o.part == kDropInPart) {
        o.vy -= kDropInFall;
        const float floor = FloorUnder(o);
        if (o.y + o.vy <= floor) {
            owner.scriptLanded = 1;
            o.y = floor;
            o.vx = o.vy = o.gravity = 0.0f;
            o.GotoPart(kLandedPart);
            return;
        }
    } else if (o.part == kWaitingPart) {
        if (owner.scriptResume == 1) {
            o.NextPart();
            o.facing = 1;
            return;
        }
    } else if (o.part == kLeavingPart) {
        o.vy -= o.gravity;
    }
    Move(o);
    if (StepOrDie(o)) return;
    if (PartJustBegun(o, 1) || PartJustBegun(o, kLeavingPart)) {
        o.vx = o.vy = kFlightSpeed;
        o.gravity = kFlightGravity;
    }
}

constexpr TavrenObject::Entry kStorySceneObjectsEntries[] = {
    {kObjectDebris, kObjectDebris, EnterDebris, UpdateDebris},
    {kObjectCarrier, kObjectCarrier, EnterCarrier, UpdateCarrier},
};

}  // namespace

namespace tavren {

std::span<const TavrenObject::Entry> StorySceneObjects() {
    return kStorySceneObjectsEntries;
}

}  // namespace tavren
