// Cradda's earth rush 822 (skills 550-553): the wave she rides along the floor (parts 2 and
// 3), throwing up splashes and drops until the rush ends, then left behind to sink and fade;
// and the rocks gathered by the air form (parts 6 and 7), which tumble and bounce away.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "fighters/cradda/cradda_action_steps.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_rush_objects_local {

using namespace cradda;
using object_kit::DrawF;

constexpr std::int8_t kSkillIndex = 10;

bool IsWave(std::int16_t part) {
    return part == 2 || part == 3;
}
bool IsRock(std::int16_t part) {
    return part == 6 || part == 7;
}

void EnterEarthRush(CraddaObject& o) {
    o.skillSlot = kSkillIndex;
    object_kit::GotoStartPart(o);
    if (!IsRock(o.part)) return;
    o.values[0] = DrawF(7) - 3.0f;
    RandomRotation(o);
    PolarVelocity(o);
    object_kit::SetScale(o, (1.2f + 0.01f * DrawF(30)) * o.Param(3));
}

// A splash every third tick and a drop every other one thrown up about the wave.
void Spray(CraddaObject& o) {
    if (o.partTicks % 3 == 0) {
        const float angle = -36.0f - DrawF(60);
        const float speed = 5.0f + DrawF(10);
        const float part = DrawF(10) > 5.0f ? 4.0f : 3.0f;
        const float x = o.x + o.facing * (DrawF(200) + 20.0f);
        SpawnFrom(o, kObjectWater, x, o.y, o.facing, angle, speed, part);
    }
    if (o.partTicks % 2 == 0) {
        const float angle = DrawF(360);
        const float speed = 2.0f + DrawF(2);
        const float y = o.y + 15.0f - DrawF(30);
        const float x = o.x + o.facing * (150.0f - DrawF(250));
        SpawnFrom(o, kObjectWater, x, y, o.facing, angle, speed, 2.0f, LayerBySine(angle));
    }
}

// False when the wave faded away.
bool RunWave(CraddaObject& o) {
    if (o.counters[0] == 0) {
        Spray(o);
        const Cradda& owner = o.Owner();
        if (owner.action >= 550 && owner.action <= 554 && owner.part < 2) {
            o.vx = owner.vx;
            o.facing = owner.facing;
            o.x = OwnerHandX(o);
            o.y = OwnerHandY(o);
            return true;
        }
        o.counters[0] = 1;
        object_kit::PutMask(o, kObjectMask, o.x, o.y, 10.0f, 10.0f, o.facing);
    }
    if (object_kit::FadeOut(o, 10)) return false;
    o.vy -= 0.4f;
    o.vx = std::max(0.0f, o.vx - 0.35f);
    object_kit::Move(o);
    return true;
}

void UpdateEarthRush(CraddaObject& o) {
    if (IsWave(o.part)) {
        if (!RunWave(o)) return;
        if (o.Owner().hitStop == 0) object_kit::StepOrDie(o);
        return;
    }
    if (IsRock(o.part)) {
        o.rotationZ += o.values[0];
        o.vy -= 0.5f;
        if (o.vy < 0.0f && o.y <= object_kit::FloorUnder(o)) o.vy *= -0.75f;
        if (object_kit::FadeOut(o, 8)) return;
    }
    MoveAndStep(o);
}

constexpr CraddaObject::Entry kCraddaRushObjects[] = {
    {kObjectEarthRush, kObjectEarthRush, EnterEarthRush, UpdateEarthRush},
};

}  // namespace cradda_rush_objects_local
using namespace cradda_rush_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> RushObjects() {
    return kCraddaRushObjects;
}

}  // namespace cradda
