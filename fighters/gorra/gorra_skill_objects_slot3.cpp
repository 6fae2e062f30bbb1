// The objects of skill slot 3: the seeker 825 (closing on its point, diving through it,
// falling away once struck), the aura 826 and its sparks, which the aura of spell 611 (861)
// shares, and the orbs 827 (rising to feed the orb count, the ring, the falling rain and its
// emitter).
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/gorra/gorra.h"
#include "fighters/gorra/gorra_ids.h"
#include "fighters/gorra/gorra_object_steps.h"

namespace {

using namespace gorra;
using namespace object_kit;
using fighter_kit::Roll;
using fighter_kit::RollSigned;
using Object = GorraObject;

constexpr std::int8_t kSeekerSkill = 3;
constexpr std::int8_t kAuraSkill = 7;
constexpr std::int8_t kOrbSkill = 11;
constexpr float kSeekerClosing = 40.0f / 1280.0f;
constexpr std::int32_t kSeekerTicks = 120;
constexpr float kOrbCeiling = 720.0f;
constexpr std::int16_t kMostOrbs = 20;
constexpr std::int8_t kLayerBehind = -1;

int LevelOf(const Object& o, int index) {
    return o.Owner().effectiveSkillLevels[static_cast<std::size_t>(index)];
}

void EnterSeeker(Object& o) {
    o.skillSlot = kSeekerSkill;
    o.hitsLeft = 1;
    o.hittable = 1;
    GotoStartPart(o);
}

}  // namespace

namespace gorra {

bool SeekerClosesIn(GorraObject& o) {
    o.vx = (o.Param(0) - o.x) * kSeekerClosing * o.facing;
    o.vy = (o.Param(1) - o.y) * kSeekerClosing;
    if (o.hp < 0) {
        o.GotoPart(2);
        o.vx = o.vy = 0.0f;
        return true;
    }
    if (o.partTicks >= kSeekerTicks) {
        o.NextPart();
        o.vx = 30.0f;
        o.vy = -30.0f;
        return true;
    }
    return false;
}

bool SeekerFallsAway(GorraObject& o) {
    o.vy += 0.5f;
    o.vx += 0.25f;
    if (InsideStageArea(o, -200.0f)) return false;
    Die(o);
    return true;
}

}  // namespace gorra

namespace {

// Struck down (its HP below 0) it falls away from wherever it is.
void UpdateSeeker(Object& o) {
    o.skillSlot = kSeekerSkill;
    if (Cancelled(o)) return;
    if (o.part == 0) {
        if (SeekerClosesIn(o)) return;
    } else if (o.part == 1) {
        if (o.hp < 0 || o.partTicks >= 15 || o.hitsLeft < 1) {
            o.GotoPart(2);
            o.vx *= 0.1f;
            o.vy *= 0.1f;
            return;
        }
    } else if (o.part == 2 && SeekerFallsAway(o)) {
        return;
    }
    Move(o);
    StepOrDie(o);
}

void EnterAuraFrame(Object& o, std::int8_t hits) {
    o.hitsLeft = hits;
    o.values[0] = 0.3f;
    SetScale(o, 0.25f);
    GotoStartPart(o);
    if (o.part == 1) {
        o.rotationX = o.Param(0);
        o.rotationY = o.Param(1);
    }
}

void EnterAura(Object& o) {
    o.skillSlot = kAuraSkill;
    const int level = LevelOf(o, kAuraSkill);
    EnterAuraFrame(o, static_cast<std::int8_t>(level == 4 ? 3 : (level == 3 ? 2 : 1)));
}

void EnterSpellAura(Object& o) {
    EnterAuraFrame(o, 10);
}

// The ground form (p0 0) ends once the owner leaves the floor, the air form (1) once it
// stands on it.
bool LeftItsGround(const Object& o) {
    const bool ownerOnFloor = o.GetFloorHeight() >= o.Owner().y;
    return o.Param(0) == 1.0f ? ownerOnFloor : !ownerOnFloor;
}

void GlueToMiddle(Object& o) {
    o.x = o.Owner().x;
    o.y = o.Owner().y + 100.0f;
}

void SpawnAuraSpark(Object& o) {
    const auto a = static_cast<float>(RollSigned(100) - 50);
    const auto b = static_cast<float>(RollSigned(100) - 50);
    Spawn(o, kObjectSpellAura, o.x, o.y, o.facing, kLayerFront, a, b, 1.0f);
}

// Part 1, the sparks of both auras: the alpha falls by 10 and wraps, so the sequence ends it.
void UpdateAuraSpark(Object& o) {
    GlueToMiddle(o);
    SetAlpha(o, Alpha(o) - 10);
    ScaleUp(o, o.values[0]);
    o.rotationZ += 20.0f;
    o.values[0] = std::max(0.01f, o.values[0] - 0.03f);
}

void UpdateAuraObject(Object& o) {
    o.skillSlot = kAuraSkill;
    if (o.part == 1) {
        UpdateAuraSpark(o);
        StepOrDie(o);
        return;
    }
    const CharacterEx& owner = o.Owner();
    const bool ownSkill = owner.action == 565 || owner.action == 567;
    const bool otherSpecial = owner.action >= 500 && owner.action <= 700 && !ownSkill;
    const bool castAgain = ownSkill && owner.part == 0 && owner.frame == 0;
    if (owner.IsInHitStun() || otherSpecial || castAgain || o.hitsLeft == 0 || LeftItsGround(o)) {
        Die(o);
        return;
    }
    GlueToMiddle(o);
    if (o.partTicks % 20 == 0) SpawnAuraSpark(o);
    if (o.CheckGrazed(5)) {
        Die(o);
        return;
    }
    HitHold(o, 6, false);
    StepOrDie(o);
}

void UpdateSpellAura(Object& o) {
    if (o.part == 1) {
        UpdateAuraSpark(o);
        StepOrDie(o);
        return;
    }
    if (o.Owner().IsInHitStun() || o.hitsLeft == 0 || LeftItsGround(o)) {
        Die(o);
        return;
    }
    GlueToMiddle(o);
    if (o.partTicks % 15 == 0) SpawnAuraSpark(o);
    HitHold(o, 6, false);
    StepOrDie(o);
}

void RandomTurnAndSize(Object& o) {
    o.rotationZ = Roll(360);
    SetScale(o, Roll(50) * 0.01f + 0.75f);
}

void EnterOrb(Object& o) {
    o.skillSlot = kOrbSkill;
    SetScale(o, 0.25f);
    o.hitsLeft = 1;
    GotoStartPart(o);
    switch (o.part) {
        case 0:
            SetScale(o, 2.0f);
            break;
        case 1:
            o.SetVelocityPolar(o.Param(0), o.Param(1));
            RandomTurnAndSize(o);
            break;
        case 2:
        case 4:
            RandomTurnAndSize(o);
            break;
        case 3:
            o.vy = -20.0f;
            RandomTurnAndSize(o);
            break;
        default:
            break;
    }
}

// A falling orb of the rain: it falls until it strikes or reaches the floor, then bounces
// once (two sparks where it met the floor) and fades.
bool UpdateFallingOrb(Object& o) {
    if (o.counters[0] == 0) {
        o.vy -= 0.75f;
        if (OwnerHitEnds(o, 0, 5)) return true;
        const bool falling = o.hitsLeft > 0 && o.y > o.GetFloorHeight();
        if (!falling) {
            o.counters[0] = 1;
            o.vy = Roll(4) + 5.0f;
            o.hitsLeft = 0;
            o.vx = static_cast<float>(RollSigned(7) - 3);
            o.rotationZ = Roll(360);
            if (o.IsOnFloor()) {
                for (int i = 0; i < 2; ++i) {
                    const float a = Roll(360);
                    const float speed = Roll(20) * 0.1f + 3.0f;
                    Spawn(o, kObjectOrb, o.x, o.y, o.facing, LayerForAngle(a), a, speed, 4.0f);
                }
            }
        }
    }
    if (o.counters[0] == 1) {
        o.vy -= 0.5f;
        if (FadeOut(o, 10)) return true;
    }
    return false;
}

// The rain's emitter over the opponent: every third tick one orb from above for each orb
// gathered, until they are spent; a hit on the owner scatters them.
bool UpdateRainEmitter(Object& o) {
    Gorra& owner = o.Owner();
    if (owner.IsInHitStun()) {
        Die(o);
        owner.orbCount = 0;
        return true;
    }
    if (o.partTicks % 3 != 0) return false;
    if (owner.orbCount < 1) {
        Die(o);
        return true;
    }
    const float y = Roll(25) + 700.0f;
    const float x = o.counters[0] % 6 == 0 ? o.x : o.x + static_cast<float>(100 - RollSigned(200));
    Spawn(o, kObjectOrb, x, y, o.facing, kLayerFront, 0.0f, 0.0f, 3.0f);
    --owner.orbCount;
    ++o.counters[0];
    return false;
}

void UpdateOrb(Object& o) {
    o.skillSlot = kOrbSkill;
    switch (o.part) {
        case 0:
            ScaleUp(o, 0.2f);
            break;
        case 1:
            if (OwnerHitEnds(o, 0, 5)) return;
            if (o.y >= kOrbCeiling) {
                Die(o);
                o.Owner().orbCount = std::min<std::int16_t>(kMostOrbs, o.Owner().orbCount + 1);
                return;
            }
            break;
        case 2:
        case 4: {
            const bool spark = o.part == 4;
            Param(o, 1) *= spark ? 0.995f : 0.95f;
            o.SetVelocityPolar(Param(o, 0), Param(o, 1));
            o.vy *= 0.15f;
            ScaleUp(o, spark ? 0.005f : 0.02f);
            if (FadeOut(o, 12)) return;
            break;
        }
        case 3:
            if (UpdateFallingOrb(o)) return;
            break;
        case 5:
            if (UpdateRainEmitter(o)) return;
            break;
        default:
            break;
    }
    Move(o);
    StepAndRelease(o, 1);
}

constexpr Object::Entry kSkillObjectsSlot3[] = {
    {kObjectSeeker, kObjectSeeker, EnterSeeker, UpdateSeeker},
    {kObjectAura, kObjectAura, EnterAura, UpdateAuraObject},
    {kObjectOrb, kObjectOrb, EnterOrb, UpdateOrb},
    {kObjectSpellAura, kObjectSpellAura, EnterSpellAura, UpdateSpellAura},
};

}  // namespace

namespace gorra {

std::span<const GorraObject::Entry> SkillObjectsSlot3() {
    return kSkillObjectsSlot3;
}

}  // namespace gorra
