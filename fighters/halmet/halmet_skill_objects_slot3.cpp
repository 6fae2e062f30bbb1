// The objects of the slot-3 skills: the rings and bubbles 825 of the dash, the blossoms 826
// of the backward dash and the body aura 827 of the rush.
#include <cmath>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/halmet/halmet.h"
#include "fighters/halmet/halmet_ids.h"
#include "fighters/halmet/halmet_object.h"
#include "fighters/halmet/halmet_object_steps.h"

namespace {

using namespace halmet;
using namespace object_kit;
using Object = HalmetObject;

// 825.
void EnterBubble(Object& o) {
    EnsureParams(o, 3);
    StartInPart(o);
    if (o.part == 0) {
        o.rotationX = 40.0f;
        o.rotationY = -40.0f * o.facing;
        o.rotationZ = DrawF(360);
        const bool strong = OwnerCardLevel(o, kDashCardIndex) >= 3;
        SetScale(o, DrawF(25) * 0.01f + 0.5f + (strong ? 0.25f : 0.0f));
    } else if (o.part == 1) {
        EnterScatter(o);
    } else if (o.part == 2) {
        o.rotationZ = DrawF(360);
        o.values[0] = DrawF(100) * 0.1f - 5.0f;
        HeadingMotion(o);
        SetScale(o, DrawF(150) * 0.01f + 1.5f);
        // Whichever way HeadingMotion aimed it, the bubble rises: a tenth of the speed, made
        // positive, plus at least 3. A vy of -20 becomes 2 + 3 plus the draw, so 5 or more.
        o.vy = std::fabs(o.vy * 0.1f) + DrawF(60) * 0.1f + 3.0f;
        // This is the fade speed UpdateBubble uses from tick 15, drawn for each bubble so that a
        // group doesn't vanish in step.
        o.counters[0] = static_cast<std::int16_t>(Draw(15) + 7);
    }
}

void UpdateBubble(Object& o) {
    o.skillSlot = kDashCardIndex;
    if (o.part == 0) {
        o.rotationZ += 2.0f;
        ScaleUp(o, 0.025f);
    } else if (o.part == 1) {
        StepScatter(o);
        // StepScatter can end the object, and a dead one must not be moved or stepped.
        if (o.alive <= 0) return;
    } else {
        o.rotationZ += o.values[0];
        o.vx *= 0.97f;
        o.vy -= 0.1f;
        if (o.partTicks >= 15 && FadeOut(o, o.counters[0])) return;
    }
    Move(o);
    StepAndRelease(o, 1);
}

// 826.
void EnterBlossom(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kBlossomCardIndex;
    o.rotationZ = o.Param(0);
    StartInPart(o);
    if (o.part == 0 || o.part == 5) BurstShards(o, 8, 1);
    if (o.part >= 1 && o.part <= 4) EnterScatter(o, 2);
}

void UpdateBlossom(Object& o) {
    if (o.hitResult == kResultVanish) {
        Die(o);
        return;
    }
    if (o.part == 0) {
        ScaleBy(o, 0.6f);
        // By tick 10 the repeated 0.6 has brought the scale under a hundredth of its start, so the
        // removal doesn't show as a jump.
        if (o.partTicks >= 10) {
            Die(o);
            return;
        }
    } else if (o.part <= 4) {
        StepScatter(o);
        if (o.alive <= 0) return;
    } else {
        ScaleBy(o, 0.92f);
        // The flash shrinks to about 0.43 of its size over ten ticks before it starts to darken;
        // the && keeps the fade from running earlier.
        if (o.partTicks >= 10 && FadeOutDarkening(o, 10, 0x0000FF00u)) return;
    }
    StandardTail(o);
}

// 827.
void EnterBodyAura(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kRushCardIndex;
    o.rotationZ = o.Param(0);
    StartInPart(o);
    if (o.part == 1) EnterScatter(o, 2);
}

void UpdateBodyAura(Object& o) {
    o.skillSlot = kRushCardIndex;
    if (o.part == 1) {
        StepScatter(o);
        if (o.alive <= 0) return;
    } else if (o.counters[0] == 0) {
        // The aura sticks to the owner through actions 570 and 571. The first tick outside them
        // sets counters[0] for good, so it stops following and plays out, even if the owner starts
        // the rush again.
        const CharacterEx& owner = o.Owner();
        if (owner.action == 570 || owner.action == 571) {
            o.x = owner.x;
            o.y = owner.y;
        } else {
            o.counters[0] = 1;
        }
    }
    Move(o);
    // A true result means the object has been released, so its part must not be read afterwards.
    if (StepAndRelease(o, 1)) return;
    if (PartJustBegun(o, 3)) Die(o);
}

constexpr HalmetObject::Entry kHalmetSkillObjectsSlot3[] = {
    {kObjectBubble, kObjectBubble, EnterBubble, UpdateBubble},
    {kObjectBlossom, kObjectBlossom, EnterBlossom, UpdateBlossom},
    {kObjectBodyAura, kObjectBodyAura, EnterBodyAura, UpdateBodyAura},
};

}  // namespace

namespace halmet {

std::span<const HalmetObject::Entry> SkillObjectsSlot3() {
    return kHalmetSkillObjectsSlot3;
}

}  // namespace halmet
