// The story boulder 940 of the rock rain 751: gathered over the owner's head (one of the
// stages 7-9, chosen by difficulty) while rings of bullets (17) close in on it from beyond the
// screen, then thrown small, medium or large (0-2) at the opponent once the owner strikes.
// It passes through what it hits, striking again every ten frames, and breaks on the floor or
// a side of the screen into a shock wave (14) that grows and lasts 90 to 210 frames, a flash
// (15), a glow (16) and fragments. The aura (18) turns over the owner's head while it gathers.
// Its flash, fragments, dust, sparks and streaks are the skills' boulder's pieces.
#include <algorithm>
#include <array>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/luddra/luddra.h"
#include "fighters/luddra/luddra_ids.h"
#include "fighters/luddra/luddra_object.h"
#include "fighters/luddra/luddra_object_steps.h"
#include "fighters/luddra/luddra_story.h"

namespace {
namespace luddra_story_boulder_objects_local {

using namespace luddra;
using namespace object_kit;
using fighter_kit::Roll;
using fighter_kit::StoryCpuDifficulty;
using Object = LuddraObject;

constexpr int kThrowSound = 17;
constexpr int kBreakSound = 12;
constexpr float kLowestStage = 1460.0f;
constexpr std::int32_t kRearmThrown = 9;     // strikes again on the tenth frame
constexpr std::int32_t kRearmShockWave = 4;  // and the shock wave on the fifth
constexpr float kRingBulletSpeed = 30.0f;
constexpr float kRingBulletReach = 1800.0f;
constexpr std::int32_t kRingBulletFlight = 55;
constexpr float kShockWaveHalf = 130.0f;

// The parts, and as the third parameter that starts an object in one.
enum Part : std::int16_t {
    kFragment = 4,
    kDust = 5,
    kGatherFirst = 7,
    kGatherLast = 9,
    kSpark = 10,
    kStreak = 11,
    kShockWave = 14,
    kImpactFlash = 15,
    kImpactGlow = 16,
    kRingBullet = 17,
    kAura = 18,
};

constexpr float Start(Part part) {
    return static_cast<float>(part);
}

bool OwnerDown(const Object& o) {
    return o.Owner().hp < 1;
}

// The owner strikes (part 2 of 751, from its second frame): the boulder leaves and the aura
// fades.
bool OwnerThrows(const Object& o) {
    const Luddra& owner = o.Owner();
    return owner.action == kStoryRockRain && owner.part == 2 && owner.frame > 0;
}

void OverHead(Object& o) {
    const Luddra& owner = o.Owner();
    o.x = owner.x - kBehindHead * owner.facing;
    o.y = owner.y + kAboveHead;
}

void EnterStoryBoulder(Object& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    o.rotationZ = o.params[0];
    PolarFromParams(o);
    switch (o.part) {
        case 0:
        case 1:
        case 2:
            o.hitsLeft = 1;
            break;
        case kSpark:
            EnterBoulderPiece(o);
            SetScale(o, 0.5f + Roll(15) * 0.1f);
            break;
        case kShockWave:
            o.hitsLeft = 1;
            o.values[0] = 0.55f;
            SetScale(o, 0.1f);
            break;
        case kImpactGlow:
            SetAlpha(o, 0);
            o.values[0] = 0.4f;
            SetScale(o, 0.1f);
            break;
        case kRingBullet:
            o.hitsLeft = 1;
            o.scaleX = 2.0f;
            break;
        case kAura:
            SetScale(o, 0.1f);
            break;
        default:
            EnterBoulderPiece(o);
            break;
    }
}

// A gathering stage: its sparks' reach, the bullets of each ring and the throw.
struct Stage {
    std::uint32_t sparkSpread;
    float sparkReach;
    std::int32_t ringBullets;
    float throwSpeed;
    float thrownPart;
};
constexpr Stage kStages[] = {
    {200, 50.0f, 3, 7.0f, 0.0f},
    {300, 200.0f, 5, 8.5f, 1.0f},
    {200, 50.0f, 6, 10.0f, 2.0f},
};
// The first stage rings four bullets from difficulty 1.
constexpr std::int32_t kFirstStageRingFrom1 = 4;

// A ring of bullets placed 1800 out, each flying in along its heading onto the boulder.
void RingOfBullets(Object& o, std::int32_t bullets) {
    const float spacing = 360.0f / static_cast<float>(bullets);
    for (std::int32_t i = 0; i < bullets; ++i) {
        const float heading = static_cast<float>(i) * spacing + o.values[0];
        CharacterObject* bullet =
            SpawnChild(o, kObjectStoryBoulder, o.x, o.y, o.facing, kLayerFront, heading,
                       kRingBulletSpeed, Start(kRingBullet));
        if (!bullet) continue;
        const float flight = kRingBulletReach / kRingBulletSpeed;
        bullet->x -= bullet->vx * bullet->facing * flight;
        bullet->y -= bullet->vy * flight;
    }
    o.values[0] += 3.0f;
}

// The heading at the opponent's body, unclamped.
float AimAtBody(const Object& o) {
    if (!o.target) return 0.0f;
    return -Atan2Deg(o.target->y + 100.0f - o.y, o.facing * (o.target->x - o.x));
}

// Parts 7-9; false when the frame stops.
bool Gather(Object& o) {
    const Stage& stage = kStages[o.part - kGatherFirst];
    const Luddra& owner = o.Owner();
    if (owner.action != kStoryRockRain || OwnerDown(o)) {
        Die(o);
        return false;
    }
    ScaleUp(o, 0.005f);
    OverHead(o);
    if (o.partTicks % 2 == 0) {
        const float heading = Roll(360);
        const float reach = Roll(stage.sparkSpread) + stage.sparkReach;
        SpawnChild(o, kObjectStoryBoulder, o.x, o.y, o.facing, kLayerFront, heading, reach,
                   Start(kSpark));
    }
    if (o.partTicks % 4 == 0) {
        const bool fourBullets = o.part == kGatherFirst && StoryCpuDifficulty() >= 1;
        RingOfBullets(o, fourBullets ? kFirstStageRingFrom1 : stage.ringBullets);
    }
    if (o.partTicks % 8 == 0) {
        SpawnChild(o, kObjectStoryBoulder, o.x, o.y, o.facing, kLayerFront, Roll(360), 15.0f,
                   Start(kStreak));
    }
    if (!OwnerThrows(o)) return true;
    SpawnHere(o, kObjectStoryBoulder, AimAtBody(o), stage.throwSpeed, stage.thrownPart);
    o.Owner().PlayCharacterSound(kThrowSound);
    Die(o);
    return false;
}

void SpawnSized(Object& o, float p0, float p1, float part, float size) {
    const float params[] = {p0, p1, part, size};
    o.CreateObject(kObjectStoryBoulder, o.x, o.y, o.facing, kLayerFront, params, 4);
}

// How long the shock wave of a thrown boulder of `part` lasts.
float ShockWaveFrames(std::int16_t part) {
    if (part == 0) return StoryCpuDifficulty() == 1 ? 150.0f : 90.0f;
    return part == 1 ? 180.0f : 210.0f;
}

void Impact(Object& o) {
    ShakeCamera(4.0f);
    o.Owner().PlayCharacterSound(kBreakSound);
    SpawnSized(o, 0.0f, 0.0f, Start(kShockWave), ShockWaveFrames(o.part));
    SpawnSized(o, 0.0f, 0.0f, Start(kImpactFlash), 1.0f);
    SpawnSized(o, 0.0f, 0.0f, Start(kImpactGlow), 1.0f);
    for (int i = 0; i < 6; ++i) {
        const float heading = static_cast<float>(60 * i) - 20.0f + Roll(40);
        const float speed = Roll(20) + 10.0f;
        SpawnSized(o, heading, speed, Start(kFragment), 1.0f);
    }
    Die(o);
}

// Parts 0-2; false when the frame stops.
bool FlyThrown(Object& o) {
    if (o.x < -100.0f || o.x > 1380.0f || o.y < -100.0f || o.y > kLowestStage) {
        Die(o);
        return false;
    }
    o.rotationZ += 40.0f;
    if (o.counters[0] != 0) {
        o.hitsLeft = 0;
        ScaleBy(o, 0.99f);
        if (Fade(o, 6, 6, kAlphaOnly)) return false;
    }
    if (OwnerDown(o)) {
        o.counters[0] = 1;
        return false;
    }
    if (o.partTicks % 4 == 0) {
        const float reach = 50.0f * static_cast<float>(o.part + 1);
        const auto span = static_cast<std::uint32_t>(2.0f * reach);
        const float x = o.x - reach + Roll(span);
        const float y = o.y - reach + Roll(span);
        const float params[] = {0.0f, 0.0f, Start(kDust), 1.0f};
        o.CreateObject(kObjectStoryBoulder, x, y, o.facing, kLayerFront, params, 4);
    }
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (ReArm(o, kRearmThrown, o.counters[1])) o.hitsLeft = 1;
    if (o.y <= FloorUnder(o) || o.x < 0.0f || o.x > 1280.0f) {
        Impact(o);
        return false;
    }
    return true;
}

// Part 14: grows fast then slowly, hitting through a square about it; false once gone.
bool ShockWave(Object& o) {
    if (OwnerDown(o)) o.counters[0] = 1;
    if (o.counters[0] != 0) {
        o.hitsLeft = 0;
        return !Fade(o, 5, 5, kFadeToRed);
    }
    if (o.vy > 0.0f) o.vy = 0.0f;
    ScaleUp(o, o.values[0] + 0.005f);
    o.values[0] *= 0.85f;
    const auto halfX = static_cast<std::int32_t>(kShockWaveHalf * o.scaleX);
    const auto halfY = static_cast<std::int32_t>(kShockWaveHalf * o.scaleY);
    o.SetExtraAttackBox(-halfX, halfY, halfX, -halfY, 0, 0, 0);
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (ReArm(o, kRearmShockWave, o.counters[1])) o.hitsLeft = 1;
    if (static_cast<float>(o.partTicks) >= o.params[3]) o.counters[0] = 1;
    return true;
}

// Part 16; false once gone.
bool ImpactGlow(Object& o) {
    ScaleUp(o, o.values[0]);
    o.values[0] *= 0.9f;
    if (o.counters[0] == 0) {
        SetAlpha(o, 255);
        o.counters[0] = 1;
        return true;
    }
    ScaleUp(o, 0.005f);
    return !Fade(o, 5, 5, kAlphaOnly);
}

// Part 17: flies in until it strikes, its boulder or owner is gone or its flight is up, then
// flares and fades where it stopped; false once gone.
bool RingBullet(Object& o) {
    if (o.counters[0] != 0) {
        ScaleBy(o, 0.9f);
        return !Fade(o, 10, 10, kFadeToRed);
    }
    const bool flying = o.hitResult == 0 && !OwnerDown(o) && o.parentObject != nullptr &&
                        o.partTicks < kRingBulletFlight;
    if (flying) return true;
    o.counters[0] = 1;
    ScaleBy(o, 2.0f);
    o.vx = 0.0f;
    o.vy = 0.0f;
    o.hitsLeft = 0;
    return true;
}

// Part 18: turns over the owner's head, fading once the boulder is thrown (1) and swelling as
// it fades once the owner is down or out of its move (2); false once gone.
bool Aura(Object& o) {
    o.rotationZ -= 20.0f;
    if (o.counters[0] == 0) {
        const Luddra& owner = o.Owner();
        if (OwnerDown(o) || owner.action != kStoryRockRain) o.counters[0] = 2;
        o.scaleX = std::min(o.scaleX + 0.1f, 1.0f);
        o.scaleY = o.scaleX;
        OverHead(o);
        if (OwnerThrows(o)) o.counters[0] = 1;
        return true;
    }
    if (o.counters[0] == 1) return !Fade(o, 10, 10, kAlphaOnly);
    ScaleUp(o, 0.1f);
    return !Fade(o, 5, 5, kAlphaOnly);
}

bool StoryBoulderPart(Object& o) {
    switch (o.part) {
        case 0:
        case 1:
        case 2:
            return FlyThrown(o);
        case kGatherFirst:
        case kGatherFirst + 1:
        case kGatherLast:
            return Gather(o);
        case kShockWave:
            return ShockWave(o);
        case kImpactFlash:
            ScaleUp(o, 0.75f);
            return !Fade(o, 10, 10, kFadeToRed);
        case kImpactGlow:
            return ImpactGlow(o);
        case kRingBullet:
            return RingBullet(o);
        case kAura:
            return Aura(o);
        default:
            return UpdateBoulderPiece(o);
    }
}

void UpdateStoryBoulder(Object& o) {
    if (EndedByResult(o) || !StoryBoulderPart(o)) return;
    Move(o);
    StepOrDie(o);
}

constexpr Object::Entry kStoryBoulderEntries[] = {
    {kObjectStoryBoulder, kObjectStoryBoulder, EnterStoryBoulder, UpdateStoryBoulder},
};

}  // namespace luddra_story_boulder_objects_local
}  // namespace

namespace luddra {

std::span<const LuddraObject::Entry> StoryBoulderObjects() {
    return luddra_story_boulder_objects_local::kStoryBoulderEntries;
}

}  // namespace luddra
