// The planted block 817 of skill 530 / 531 (skill index 9): held in the fighter's hand, thrown
// down into the floor as the fighter's frame passes 9, then planted, growing through four
// stages (faster the stronger the skill) until it bursts at the end of the last. A kick of
// the fighter (a frame with frame value 2 of 1) near it sets off a tremor under the opponent
// from its second stage on, harder the older the block. One planted block per variant: a new
// throw of the same variant breaks the old block. Its flashes, glow, debris, tremor, dust and
// impacts are parts of the same id.
#include <algorithm>
#include <cmath>

#include "battle/fighter_kit/action_steps.h"
#include "battle/floor_table.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/pattern/character_frame_data.h"
#include "battle/stage_services.h"
#include "effects/mask_sprite.h"
#include "fighters/wirrac/wirrac_ids.h"
#include "fighters/wirrac/wirrac_object_steps.h"
#include "fighters/wirrac/wirrac_stage_spray.h"

namespace {
namespace wirrac_block_objects_local {

using namespace wirrac;
using namespace object_kit;
using Object = WirracObject;

constexpr std::int8_t kBlockSkillIndex = 9;
constexpr std::int32_t kClashEnded = 5;
// 817's parts.
constexpr std::int16_t kHeld = 1;
constexpr std::int16_t kFlash = 2;
constexpr std::int16_t kRingFlash = 3;
constexpr std::int16_t kThrown = 4;
constexpr std::int16_t kPlanted = 5;
constexpr std::int16_t kGlow = 6;
constexpr std::int16_t kTremor = 9;
constexpr std::int16_t kDust = 10;
constexpr std::int16_t kTremorImpact = 11;
constexpr std::int16_t kLastImpact = 12;
constexpr std::int32_t kLastStage = 3;
constexpr int kSoundThrown = 0;
constexpr int kSoundPlanted = 11;
constexpr int kSoundQuake = 18;
constexpr int kSoundKick = 23;
constexpr std::int32_t kEffectKick = 3;

int Level(const Object& o) {
    return o.Owner().effectiveSkillLevels[kBlockSkillIndex];
}
// 0 for the block of 530, 1 for that of 531.
int Variant(const Object& o) {
    return o.Param(3) != 0.0f ? 1 : 0;
}

void EnterBlock(Object& o) {
    o.skillSlot = kBlockSkillIndex;
    o.rotationZ = o.Param(0);
    GotoStartPart(o);
    switch (o.part) {
        case kHeld:
            o.rotationZ = 90.0f;
            FlashPair(o, kObjectBlock);
            o.hitsLeft = 0;
            PutFloorMask(o);
            break;
        case kRingFlash:
            o.rotationX = 60.0f;
            break;
        case kThrown:
            o.hitsLeft = Variant(o) != 0 ? 8 : 6;
            FlashPair(o, kObjectBlock);
            break;
        case kGlow:
            SetAlpha(o, 0);
            break;
        case 7:
        case 8:
            o.rotationZ = DrawF(360);
            PolarVelocity(o);
            break;
        case kDust:
            SetScale(o, DrawF(50) * 0.01f + 0.75f);
            o.rotationZ = DrawF(360);
            break;
        case kTremorImpact:
        case kLastImpact:
            o.hitsLeft = 1;
            break;
        default:
            break;
    }
}

void Shatter(Object& o) {
    DebrisBurst(o, kObjectBlock, 8, 10);
    Die(o);
}

void MaskFollows(Object& o) {
    if (o.mask) o.mask->x = o.x;
}

// The owner starts the same variant again: the new block replaces this one.
bool ThrownAgain(const Object& o) {
    const Wirrac& owner = o.Owner();
    return owner.action == 530 + Variant(o) && owner.part == 0 && owner.frame == 0;
}

// Eight puffs of dust thrown out around the block.
void DustRing(Object& o) {
    for (int i = 0; i < 8; ++i) {
        const float angle = 45.0f * static_cast<float>(i) + DrawF(20);
        const float speed = 12.5f + DrawF(20) * 0.1f;
        Spawn(o, kObjectBlock, o.x, o.y, o.facing, LayerForAngle(angle), angle, speed, kDust);
    }
}

// False when the frame's program stops.
bool RunHeld(Object& o) {
    Wirrac& owner = o.Owner();
    if (owner.action != 530 && owner.action != 531) {
        Shatter(o);
        return false;
    }
    EnsureParams(o, 2);
    if (owner.frame > 9) {
        o.params[0] = owner.action == 530 ? 70.0f : 45.0f;
        o.params[1] = 40.0f;
        o.GotoPart(kThrown);
        o.hitsLeft = 1;
        o.rotationZ = o.params[0];
        PolarVelocity(o);
        owner.PlayCharacterSound(kSoundThrown);
        return true;
    }
    const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
    o.vx = (hand.x - o.x) * o.facing * 0.3f;
    o.vy = (hand.y - o.y) * 0.3f;
    MaskFollows(o);
    Move(o);
    return true;
}

bool RunThrown(Object& o) {
    if (ThrownAgain(o)) {
        Shatter(o);
        return false;
    }
    if (VanishesWhenOwnerHit(o, 2, 5)) return false;
    MaskFollows(o);
    Move(o);
    if (o.y <= FloorUnder(o)) {
        o.y = FloorUnder(o);
        o.vx = o.vy = 0.0f;
        o.NextPart();
        SpawnChild(o, kObjectBlock, o.x, o.y, o.facing, o.layer, 0.0f, 0.0f, kGlow);
        o.Owner().PlayCharacterSound(kSoundPlanted);
        ShakeCamera(5.0f);
        DustRing(o);
    }
    if (o.x < -60.0f || o.x > 1340.0f) {
        Die(o);
        return false;
    }
    return true;
}

// The ticks each stage lasts at level `level`.
std::int32_t StageTicks(std::int32_t stage, int level) {
    switch (stage) {
        case 0:
            return (12 - level) * 10;
        case 1:
            return (16 - level) * 15;
        case 2:
            return (21 - level) * 20;
        default:
            return (level + 8) * 60;
    }
}

// A kick of the owner's within 75 across and 100 up or down: the tremor from stage 1 on.
bool Kicked(Object& o) {
    const Wirrac& owner = o.Owner();
    const CharacterFrameData* frame = owner.characterFrame;
    if (!frame || frame->frameParams[1] != 1) return false;
    const WorldPoint foot = FramePointPosition(owner, kEffectPoint);
    return std::fabs(foot.x - o.x) <= 75.0f && std::fabs(foot.y - o.y) <= 100.0f;
}

void SetOffTremor(Object& o) {
    o.Owner().PlayCharacterSound(kSoundKick);
    const std::int32_t stage = o.counters[0];
    fighter_kit::Effect(o.Owner(), kEffectKick, o.x, o.y + 25.0f, o.facing, kLayerFront);
    const Character* opponent = o.Owner().target;
    if (stage >= 1 && opponent) {
        const float strength = stage == 1 ? 1.0f : (stage == 2 ? 2.0f : 4.0f);
        Spawn(o, kObjectBlock, opponent->x, FloorHeightAt(opponent->x), o.facing, kLayerFront, 0.0f,
              strength, kTremor);
        if (stage == kLastStage) ShakeCamera(3.0f);
    }
    Shatter(o);
}

bool RunPlanted(Object& o) {
    if (ThrownAgain(o)) {
        Shatter(o);
        return false;
    }
    if (o.CheckOwnerHit(1, 2, 5)) {
        Die(o);
        return false;
    }
    const Character* opponent = o.Owner().target;
    if (opponent && opponent->hp < 1) {
        Shatter(o);
        return false;
    }
    std::int16_t& stage = o.counters[0];
    std::int16_t& stageTicks = o.counters[1];
    if (++stageTicks >= StageTicks(stage, Level(o))) {
        stageTicks = 0;
        o.Owner().PlayCharacterSound(kSoundPlanted);
        ShakeCamera(3.0f);
        DustRing(o);
        if (stage == kLastStage) {
            Spawn(o, kObjectBlock, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.0f, kLastImpact);
            Die(o);
            return false;
        }
        ++stage;
    }
    if (stage >= 2) {
        const float grown = stage == 2 ? 1.25f : 1.5f;
        SetScale(o, std::min(grown, o.scaleX + 0.05f));
    }
    if (Kicked(o)) {
        SetOffTremor(o);
        return false;
    }
    return true;
}

// The glow takes the stage of its block.
bool RunGlow(Object& o) {
    const auto* block = static_cast<const Object*>(o.parentObject);
    if (!block || !block->alive) {
        Die(o);
        return false;
    }
    o.x = block->x;
    o.y = block->y;
    const std::int32_t stage = block->counters[0];
    if (stage == 1) {
        SetAlpha(o, std::min(255, Alpha(o) + 10));
    } else if (stage >= 2) {
        SetAlpha(o, 255);
        SetScale(o, std::min(stage == 2 ? 1.5f : 2.0f, o.scaleX + 0.1f));
    }
    return true;
}

// Every 7 ticks while its strength lasts: an impact under the opponent and the stage spray.
bool RunTremor(Object& o) {
    EnsureParams(o, 2);
    if (o.params[1] <= 0.0f) {
        Die(o);
        return false;
    }
    if (o.partTicks % 7 != 0) return true;
    o.params[1] -= 1.0f;
    const Character* opponent = o.Owner().target;
    const float x = opponent ? opponent->x : o.x;
    Spawn(o, kObjectBlock, x, FloorHeightAt(x), o.facing, kLayerFront, 0.0f, 0.0f, kTremorImpact);
    StageSpray([&o](const SprayPiece& piece) {
        Spawn(o, kObjectRubble, piece.x, piece.y, o.facing, kLayerFront, piece.angle, piece.speed,
              piece.part);
    });
    o.Owner().PlayCharacterSound(kSoundQuake);
    ShakeCamera(10.0f);
    return true;
}

bool RunBlockPart(Object& o) {
    switch (o.part) {
        case kHeld:
            return RunHeld(o);
        case kFlash:
            return RunFlash(o);
        case kRingFlash:
            return RunRingFlash(o);
        case kThrown:
            return RunThrown(o);
        case kPlanted:
            return RunPlanted(o);
        case kGlow:
            return RunGlow(o);
        case 7:
        case 8:
            o.vy -= 0.35f;
            o.rotationZ = o.values[0];
            if (Fades(o, 5, 5)) return false;
            Move(o);
            return true;
        case kTremor:
            return RunTremor(o);
        case kDust:
            ScaleUp(o, 0.02f);
            if (Fades(o, 5, 5)) return false;
            PolarVelocity(o);
            o.vy *= 0.1f;
            Move(o);
            return true;
        case kTremorImpact:
        case kLastImpact:
            o.CheckGrazed(0);
            if (o.partTicks <= 1) return true;
            Die(o);
            return false;
        default:
            return true;
    }
}

void UpdateBlock(Object& o) {
    if (o.hitResult == kClashEnded) {
        Die(o);
        return;
    }
    if (!RunBlockPart(o)) return;
    if (o.x < -100.0f || o.x > 1380.0f) {
        Die(o);
        return;
    }
    StepAndRelease(o, kLastImpact);
}

constexpr Object::Entry kWirracBlockObjects[] = {
    {kObjectBlock, kObjectBlock, EnterBlock, UpdateBlock},
};

}  // namespace wirrac_block_objects_local
using namespace wirrac_block_objects_local;
}  // namespace

namespace wirrac {

std::span<const WirracObject::Entry> BlockObjects() {
    return kWirracBlockObjects;
}

}  // namespace wirrac
