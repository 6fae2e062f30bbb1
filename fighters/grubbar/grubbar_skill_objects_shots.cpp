// The objects of Grubbar's cards 100, 104 and 108. 810: the rising shot (kind 12) that, where
// it leaves the view, splits into three bullets (0-3) aimed at the opponent, which speed up
// and burst into debris (4-7); glows (8-11) and sparks (13). 811: the rising shot (12) that
// leaves a splitter (14) at the edge of the view, which fires 3-5 chain bullets (0-3) down,
// each trailing a chain (8-11) that hits. 812: the pods (0), which drift, slow and after 90
// frames burst (1, 4 or 5 by the card's level) with debris (2) and sparks (3).
#include "battle/object/actions/object_program_kit.h"
#include "fighters/common/shot_steps.h"
#include "fighters/grubbar/grubbar_ids.h"
#include "fighters/grubbar/grubbar_object_steps.h"

namespace {
namespace grubbar_skill_objects_shots_local {

using namespace grubbar;
using namespace shot_steps;
using object_kit::DrawF;

constexpr int kFanCard = 0;
constexpr int kSplitterCard = 4;
constexpr int kPodCard = 8;
constexpr std::int16_t kRisingShot = 12;
constexpr std::int16_t kSpark = 13;
constexpr std::int16_t kSplitter = 14;
constexpr int kSoundSplit = 11;
constexpr int kSoundSplitter = 15;
constexpr std::int32_t kBulletLife = 180;
constexpr std::int32_t kPodLife = 90;

bool IsBullet(int kind) {
    return kind <= 3;
}
bool IsDebris(int kind) {
    return kind >= 4 && kind <= 7;
}
bool IsGlow(int kind) {
    return kind >= 8 && kind <= 11;
}

// The set-up the rising shots' families share: rotation from the heading, the part, debris
// (two spin draws, the second kept) and the falling spark.
void EnterShotFamily(GrubbarObject& o, std::int8_t cardIndex) {
    object_kit::EnsureParams(o, 3);
    o.skillSlot = cardIndex;
    o.rotationZ = o.Param(0);
    StartInPart(o);
    const int kind = Kind(o);
    if (IsDebris(kind)) EnterScatter(o, 2);
    if (kind == kSpark) o.vy = 5.0f;
}

// 810.
void EnterFanShot(GrubbarObject& o) {
    EnterShotFamily(o, kFanCard);
    o.hitsLeft = 1;
    const int kind = Kind(o);
    if (IsBullet(kind)) SpawnPartChild(o, kLayerBack, static_cast<std::int16_t>(kind + 8));
}

// True while the object goes on to its tail.
bool StepFanShot(GrubbarObject& o, int kind) {
    if (IsBullet(kind)) {
        if (EndedByOwnerHit(o, 0, 3)) return false;
        return FlyOrBurst(o, kBulletLife, 0.2f, 0.0f);
    }
    if (IsDebris(kind)) {
        StepScatter(o);
        return o.alive > 0;
    }
    if (IsGlow(kind)) return ParentGlow(o);
    if (kind == kRisingShot) {
        if (EndedByOwnerHit(o, 0, 4)) return false;
        if (!RisingShotAtEdge(o, kSpark)) return true;
        const float bulletKind = DrawF(4);
        SplitIntoAimedTrio(o, kSoundSplit, bulletKind);
        return false;
    }
    return FallingSpark(o);
}

void UpdateFanShot(GrubbarObject& o) {
    if (EndedByClash(o)) return;
    if (StepFanShot(o, Kind(o))) StandardTail(o);
}

// 811: 3 chain bullets up to level 1, 4 at levels 2-3, 5 from level 4 (the fifth in part 0
// again).
void FanChainBullets(GrubbarObject& o) {
    const int level = OwnerCardLevel(o, kSplitterCard);
    const int bullets = level >= 4 ? 5 : (level >= 2 ? 4 : 3);
    for (int i = 0; i < bullets; ++i) {
        object_kit::SpawnChild(o, kObjectSplitter, o.x, o.y, o.facing, kLayerFront,
                               15.0f * static_cast<float>(i) - o.Param(0), 20.0f,
                               static_cast<float>(i % 4));
    }
    o.counters[4] = static_cast<std::int16_t>(bullets);
}

void EnterSplitter(GrubbarObject& o) {
    EnterShotFamily(o, kSplitterCard);
    const int kind = Kind(o);
    if (IsBullet(kind)) SpawnPartChild(o, kLayerFront, static_cast<std::int16_t>(kind + 8));
    if (IsGlow(kind)) {
        o.hitsLeft = 1;
        o.values[0] = o.x;
        o.values[1] = o.y;
        o.scaleX = 0.0f;
        o.scaleY = 2.0f;
    }
    if (kind == kSplitter) FanChainBullets(o);
}

bool StepSplitter(GrubbarObject& o, int kind) {
    if (IsBullet(kind)) {
        if (EndedByOwnerHit(o, 1, 4)) return false;
        return ChainBullet(o);
    }
    if (IsDebris(kind)) {
        StepScatter(o);
        return o.alive > 0;
    }
    if (IsGlow(kind)) return ChainLink(o);
    if (kind == kRisingShot) {
        if (EndedByOwnerHit(o, 0, 4)) return false;
        if (!RisingShotAtEdge(o, kSpark)) return true;
        o.PlayCharacterSound(kSoundSplitter);
        object_kit::Spawn(o, kObjectSplitter, o.x, o.y, o.facing, kLayerFront, o.Param(0), 0.0f,
                          kSplitter);
        object_kit::Die(o);
        return false;
    }
    if (kind == kSpark) return FallingSpark(o);
    return ChainAnchor(o);
}

void UpdateSplitter(GrubbarObject& o) {
    if (EndedByClash(o)) return;
    if (StepSplitter(o, Kind(o))) MovingTail(o);
}

// 812.
void EnterPod(GrubbarObject& o) {
    EnterSlowingOrbPart(o, kPodCard);
}

// The burst of a pod: small below level 3, larger at 3, largest from 4.
float PodBurstKind(const GrubbarObject& o) {
    const int level = OwnerCardLevel(o, kPodCard);
    return level >= 4 ? 5.0f : (level == 3 ? 4.0f : 1.0f);
}

bool StepPod(GrubbarObject& o) {
    if (EndedByOwnerHit(o, 1, 0)) return false;
    o.params[1] *= 0.97f;
    HeadingMotion(o);
    o.vy *= 0.25f;
    if (o.partTicks < kPodLife) return true;
    BurstSlowingOrb(o, PodBurstKind(o));
    return false;
}

// The small burst shrinks from the start and stops hitting at part time 2.
bool SmallBurst(GrubbarObject& o) {
    o.CheckGrazed(0);
    if (o.partTicks >= 2) o.hitsLeft = 0;
    object_kit::ScaleBy(o, 0.8f);
    return o.partTicks < 10 || !object_kit::FadeOut(o, 6);
}

void UpdatePod(GrubbarObject& o) {
    if (EndedByClash(o)) return;
    const int kind = Kind(o);
    bool goesOn = false;
    if (kind == 0) {
        goesOn = StepPod(o);
    } else if (kind == 1) {
        goesOn = SmallBurst(o);
    } else {
        goesOn = StepSlowingOrbDebris(o, kind, 4, 10);
    }
    if (goesOn) StandardTail(o);
}

constexpr GrubbarObject::Entry kGrubbarShotSkillObjects[] = {
    {kObjectSkillShot, kObjectSkillShot, EnterFanShot, UpdateFanShot},
    {kObjectSplitter, kObjectSplitter, EnterSplitter, UpdateSplitter},
    {kObjectPod, kObjectPod, EnterPod, UpdatePod},
};

}  // namespace grubbar_skill_objects_shots_local
using namespace grubbar_skill_objects_shots_local;
}  // namespace

namespace grubbar {

std::span<const GrubbarObject::Entry> ShotSkillObjects() {
    return kGrubbarShotSkillObjects;
}

}  // namespace grubbar
