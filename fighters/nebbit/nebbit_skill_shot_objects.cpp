// The skipping shot 816 of the skills 525-528 (and 547): the low hop's shot with one hit,
// living longer by level, that bursts into splashes when it runs out or its skill starts
// again; its pieces are the low hop shot's.
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/nebbit/nebbit_ids.h"
#include "fighters/nebbit/nebbit_object_steps.h"
#include "fighters/nebbit/nebbit_skip_pieces.h"

namespace {
namespace nebbit_skill_shot_objects_local {

using namespace nebbit;
using namespace object_kit;
using Object = NebbitObject;

constexpr std::int8_t kSkipIndex = 5;
constexpr std::int16_t kShot = 0;
constexpr std::int16_t kFading = kSkipFade;
constexpr std::int16_t kShortShot = 6;

bool IsShotPart(std::int16_t part) {
    return part == kShot || part == kShortShot;
}

void Enter(Object& o) {
    o.skillSlot = kSkipIndex;
    GotoStartPart(o);
    switch (o.part) {
        case kShot:
        case kShortShot:
            o.hitsLeft = 1;
            SpawnChild(o, kObjectSkipShotSkill, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f,
                       static_cast<float>(kSkipGlow));
            break;
        case kSkipSplash:
        case kSkipSplashVariant:
            o.rotationZ = o.Param(0);
            PickSpinSide(o);
            break;
        case kSkipGlow:
            o.rotationY = 70.0f;
            break;
        case kSkipRingPiece:
            o.rotationY = 70.0f;
            o.rotationZ = o.Param(0);
            o.vx = -4.0f;
            break;
        default:
            break;
    }
}

// How long the shot lives by the skill's level: part 0 90-180, part 6 half that.
std::int32_t ShotLife(const Object& o) {
    const int level = o.Owner().effectiveSkillLevels[kSkipIndex];
    const std::int32_t life = level <= 1 ? 90 : level == 2 ? 120 : level == 3 ? 150 : 180;
    return o.part == kShortShot ? life / 2 : life;
}

// The skill started again: its owner back at the first frame of one of 525-528.
bool SkillRestarted(const Object& o) {
    const Nebbit& owner = o.Owner();
    return owner.action >= 525 && owner.action <= 528 && owner.part == 0 && owner.frame == 0;
}

void RunShot(Object& o) {
    if (EndedByOwnerHit(o, 0, 3, 5)) return;
    const float floor = FloorUnder(o);
    if (o.y < floor) {
        o.GotoPart(kFading);
        return;
    }
    o.rotationZ += 38.0f;
    if (o.partTicks >= ShotLife(o) || SkillRestarted(o)) {
        SixSplashes(o, o.y);
        o.GotoPart(kFading);
        return;
    }
    if (o.partTicks % 20 == 0 && o.y - floor <= 200.0f) SixSplashes(o, floor);
    EnsureParams(o, 3);
    o.params[1] = std::max(1.5f, o.params[1] - 0.5f);
    PolarVelocity(o);
    Move(o);
}

void Update(Object& o) {
    if (EndedByClash(o)) return;
    switch (o.part) {
        case kShot:
        case kShortShot:
            RunShot(o);
            if (!o.alive || o.part == kFading) return;
            break;
        default:
            if (RunSkipPiece(o, IsShotPart)) return;
            break;
    }
    StepOrDie(o);
}

constexpr Object::Entry kNebbitSkillShotObjects[] = {
    {kObjectSkipShotSkill, kObjectSkipShotSkill, Enter, Update},
};

}  // namespace nebbit_skill_shot_objects_local
using namespace nebbit_skill_shot_objects_local;
}  // namespace

namespace nebbit {

std::span<const NebbitObject::Entry> SkillShotObjects() {
    return kNebbitSkillShotObjects;
}

}  // namespace nebbit
