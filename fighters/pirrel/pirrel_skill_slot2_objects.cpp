// The fields and the orb: the stealth field 820 and the mirror field 821 of the slot 2 skills
// (they open, keep the fighter's stealth or mirror hold alive while the opponent stands
// inside them, ripple and close), the story opponent's mirror field 911 (the same, drifting
// toward the opponent above the lowest difficulty), the stealth spell's field 861 (shown
// while the stealth timer runs) and the orb 822 gathered at the fighter's hand.
#include <cmath>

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

// 820, 821 ----------------------------------------------------------------------------
constexpr std::int8_t kStealthFieldSlot = 2;
constexpr std::int8_t kMirrorFieldSlot = 6;

bool SpellField(const Object& o) {
    return o.action == kObjectSpellStealthField;
}

bool StoryField(const Object& o) {
    return o.action == kObjectStoryMirrorField;
}

void EnterField(Object& o) {
    EnsureParams(o, 3);
    if (!SpellField(o) && !StoryField(o)) {
        o.skillSlot = o.action == kObjectStealthField ? kStealthFieldSlot : kMirrorFieldSlot;
    }
    GotoStartPart(o);
    // The story field drifts toward the opponent's body as it was when the field opened.
    if (StoryField(o) && o.part == 0 && o.target) {
        o.values[1] = -Atan2Deg(o.target->y + 100.0f - o.y, (o.target->x - o.x) * o.facing);
    }
    if (o.part == 3) {
        SetScale(o, o.params[0] - (SpellField(o) ? 1.0f : 0.3f));
        SetAlpha(o, 0);
    }
}

// The opponent's body (100 above its feet) lies strictly inside the field's radius.
bool TargetInside(const Object& o) {
    if (!o.target) return false;
    const float dx = o.target->x - o.x;
    const float dy = o.target->y + 100.0f - o.y;
    return std::sqrt(dx * dx + dy * dy) < 100.0f * o.scaleX;
}

// A ripple swells out and back over 30 ticks; true when it ended.
bool Ripple(Object& o, float growth) {
    ScaleUp(o, growth);
    SetAlpha(o, static_cast<std::int32_t>(
                    std::lround(255.0f * SinDeg(6.0f * static_cast<float>(o.partTicks)))));
    if (6 * o.partTicks < 180) return false;
    Die(o);
    return true;
}

void HoldField(Object& o) {
    if (!SpellField(o) && TargetInside(o)) {
        Pirrel& owner = o.Owner();
        (o.action == kObjectStealthField ? owner.stealthHold : owner.mirrorHold) = kHoldFrames;
    }
    if (o.partTicks % 15 == 0) SpawnHere(o, o.action, o.params[0], 0.0f, 3.0f);
    SetAlpha(o, std::max(0, Alpha(o) - 10));
    const bool over = SpellField(o) ? o.Owner().stealthTimer < 1
                                    : o.partTicks >= static_cast<std::int32_t>(o.params[1]);
    if (over) o.NextPart();
}

// The skill fields close when their owner is hit, the spell's and the story's when their
// owner is down.
bool FieldCloses(const Object& o) {
    if (SpellField(o) || StoryField(o)) return o.part != 2 && o.Owner().hp <= 0;
    return o.part <= 1 && o.Owner().IsInHitStun();
}

void UpdateFieldObject(Object& o) {
    if (EndsOnVanish(o)) return;
    if (FieldCloses(o)) o.GotoPart(2);
    bool goesOn = true;
    switch (o.part) {
        case 0:
            o.values[0] = std::min(90.0f, o.values[0] + 5.0f);
            SetScale(o, SinDeg(o.values[0]) * o.params[0]);
            if (o.values[0] >= 90.0f) o.NextPart();
            break;
        case 1:
            HoldField(o);
            if (StoryField(o) && fighter_kit::StoryCpuDifficulty() != 0) {
                o.SetVelocityPolar(o.values[1], 3.0f);
                Move(o);
            }
            break;
        case 2:
            goesOn = !FadeOut(o, 10);
            break;
        case 3:
            goesOn = !Ripple(o, 0.02f);
            break;
        default:
            break;
    }
    if (goesOn) StepOrDie(o);
}

// 822 ---------------------------------------------------------------------------------
constexpr std::int8_t kOrbIndex = 10;

void EnterOrbObject(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kOrbIndex;
    o.rotationZ = DrawF(360);
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            o.hitsLeft = 10;
            break;
        case 1: {
            if (Draw(100) > 49) o.rotationY = 180.0f;
            SetScale(o, 0.7f + DrawF(60) * 0.01f);
            break;
        }
        case 3: {
            o.scaleX = 0.5f + DrawF(100) * 0.01f;
            o.scaleY = 0.5f + DrawF(50) * 0.01f;
            break;
        }
        default:
            break;
    }
}

// The orb lives while the skill gathers it (the owner's parts 0 and 1); false when it ended.
bool GatherOrb(Object& o) {
    const Pirrel& owner = o.Owner();
    if ((owner.action != 550 && owner.action != 551) || owner.part > 1) {
        Die(o);
        return false;
    }
    o.FollowOwner(0, 120);
    if (o.partTicks % 5 == 0) SpawnHere(o, kObjectOrb, 0.0f, 0.0f, 1.0f);
    if (o.partTicks % 8 == 0) {
        const float heading = DrawF(360);
        const std::int8_t facing = Draw(100) <= 50 ? 1 : -1;
        SpawnChild(o, kObjectOrb, o.x, o.y, facing, kLayerFront, heading, 0.0f, 3.0f);
    }
    ReHit(o, 3);
    return true;
}

void UpdateOrbObject(Object& o) {
    if (EndsOnVanish(o)) return;
    bool goesOn = true;
    switch (o.part) {
        case 0:
            goesOn = GatherOrb(o);
            break;
        case 1:
            o.rotationZ += 10.0f;
            ScaleUp(o, 0.2f);
            goesOn = !FadeOutDarkening(o, 25, 0x0000FFFF);
            break;
        case 2:
            goesOn = !Ripple(o, 0.02f);
            break;
        case 3:
            if (o.parent) {
                o.x = o.parent->x;
                o.y = o.parent->y;
            }
            o.rotationZ += 2.0f;
            o.scaleX += 0.1f;
            o.scaleY *= 0.95f;
            goesOn = !FadeOutDarkening(o, 10, 0x0000FFFF);
            break;
        default:
            break;
    }
    if (goesOn) StepOrDie(o);
}

constexpr Object::Entry kSkillSlot2ObjectsEntries[] = {
    {kObjectStealthField, kObjectMirrorField, EnterField, UpdateFieldObject},
    {kObjectSpellStealthField, kObjectSpellStealthField, EnterField, UpdateFieldObject},
    {kObjectStoryMirrorField, kObjectStoryMirrorField, EnterField, UpdateFieldObject},
    {kObjectOrb, kObjectOrb, EnterOrbObject, UpdateOrbObject},
};

}  // namespace

namespace pirrel {

std::span<const PirrelObject::Entry> SkillSlot2Objects() {
    return kSkillSlot2ObjectsEntries;
}

}  // namespace pirrel
