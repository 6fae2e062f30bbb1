// The great fireballs. 855 (spells 605/655): held growing over the hand and rising for 120
// ticks, then thrown down ahead at the opponent (30-75 degrees), hitting every 4 frames until
// it reaches the ground; a light grows on the floor under it as it comes down. 856 (spell
// 606): held before the hand, creeping forward and drawing the opponent in, growing with every
// card it feeds on (four at most), then sending the fighter on and fading; it is never thrown.
// Both with a glow, sparks, rings and a gathering glow at the hand.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"

namespace {
namespace vossel_fireball_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

constexpr std::int16_t kBall = 0;
constexpr std::int16_t kGlow = 1;
constexpr std::int16_t kSparks = 2;
constexpr std::int16_t kRings = 3;
constexpr std::int16_t kGathering = 4;
constexpr std::int16_t kFloorLight = 5;
// Counters.
constexpr int kState = 0;  // 0 held, 1 thrown, 2 ending (a floor light: 1 fading)
constexpr int kFed = 1;    // 856: cards fed
constexpr int kRehit = 2;
constexpr int kFrames = 3;  // 856: frames since the last card
// Values.
constexpr int kRise = 0;  // 855 held: how far above the hand; 856: how far ahead of it
constexpr int kSpin = 1;
constexpr std::int16_t kHeld = 0;
constexpr std::int16_t kThrown = 1;
constexpr std::int16_t kEnding = 2;
constexpr std::int8_t kBallHits = 99;
constexpr std::uint32_t kGreenRed = 0x00FFFF00u;
constexpr std::uint32_t kGreenBlue = 0x0000FFFFu;
constexpr int kSoundThrow = 106;
constexpr int kSoundFeed = 108;
constexpr std::int32_t kEffectDeclare = 115;

bool HoldsFireball(const Vossel& owner) {
    return owner.action == 605 || owner.action == 655;
}

std::int16_t StateOf(const CharacterObject* parent) {
    return parent ? static_cast<const Object*>(parent)->counters[kState] : kEnding;
}

// The pieces both balls share ------------------------------------------------------------------

// Every second tick a spark off the ball (thrown `base` + r(`range`) times the ball's size),
// every 15th a ring behind it.
void ShedSparksAndRings(Object& o, std::int16_t id, float base, std::uint32_t range,
                        float ringGrowth) {
    if (o.partTicks % 2 == 0) {
        const float angle = DrawF(360);
        const float reach = base + DrawF(range) * o.scaleX;
        object_kit::SpawnChild(o, id, o.x, o.y, o.facing, kLayerFront, angle, reach, kSparks);
    }
    if (o.partTicks % 15 == 0) {
        object_kit::SpawnChild(o, id, o.x, o.y, o.facing, kLayerBack, 0.0f, ringGrowth, kRings);
    }
}

void HitBox(Object& o, float threshold) {
    if (o.scaleX <= threshold) return;
    o.SetExtraAttackBox(static_cast<std::int32_t>(-65.0f * o.scaleX),
                        static_cast<std::int32_t>(65.0f * o.scaleY),
                        static_cast<std::int32_t>(65.0f * o.scaleX),
                        static_cast<std::int32_t>(-65.0f * o.scaleY), 0, 0, 0);
}

// Ending: it slows, stops spinning, hurts no more, shrinks and fades. True when it ended.
bool RunEnding(Object& o) {
    o.counters[kState] = kEnding;
    o.vx *= 0.95f;
    o.vy *= 0.95f;
    o.values[kSpin] *= 0.95f;
    o.hitsLeft = 0;
    object_kit::ScaleBy(o, 0.98f);
    if (object_kit::FadeOutDarkening(o, 6, kGreenRed)) return true;
    object_kit::Move(o);
    return false;
}

bool RunGlow(Object& o) {
    if (ParentGone(o)) {
        object_kit::Die(o);
        return true;
    }
    o.x = o.parent->x;
    o.y = o.parent->y;
    object_kit::SetScale(o, o.parent->scaleX);
    return StateOf(o.parent) == kEnding && object_kit::FadeOutDarkening(o, 12, kGreenRed);
}

// The glow gathering at the hand, homing on it while `casting`.
bool RunGathering(Object& o, bool casting, float growth) {
    if (!casting) {
        object_kit::Die(o);
        return true;
    }
    object_kit::ScaleBy(o, growth);
    o.rotationZ = DrawF(360);
    const WorldPoint hand = FramePointPosition(o.Owner(), kEffectPoint);
    o.vx = (hand.x - o.x) * o.facing * 0.2f;
    o.vy = (hand.y - o.y) * 0.2f;
    object_kit::Move(o);
    return false;
}

void Light(Object& o, std::int32_t level, float scale) {
    object_kit::SetAlpha(o, level);
    const auto byte = static_cast<std::uint8_t>(level);
    object_kit::SetTint(o, static_cast<std::uint8_t>(o.color >> 16 & 0xFF), byte, byte);
    object_kit::SetScale(o, scale);
}

// The set-up both balls share: the ball spins, hurts, wears its glow and starts small; the
// rings turn at random and start as large as asked. The kind adds its own afterwards.
void EnterBallPart(Object& o, std::int16_t id, float spin) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    if (o.part == kBall) {
        o.values[kSpin] = spin;
        o.hitsLeft = kBallHits;
        object_kit::SpawnChild(o, id, o.x, o.y, o.facing, kLayerFront, 0.0f, 1.0f, kGlow);
        object_kit::SetScale(o, 0.1f);
    } else if (o.part == kRings) {
        o.rotationZ = DrawF(360);
        object_kit::SetScale(o, o.params[1]);
    }
}

// The programs of the pieces in which the two balls differ; each answers true when its
// object ended.
struct BallPrograms {
    bool (*ball)(Object&);
    bool (*rings)(Object&);
    bool (*gathering)(Object&);
    bool (*floorLight)(Object&);
};

void UpdateBallPart(Object& o, const BallPrograms& programs) {
    bool ended = false;
    switch (o.part) {
        case kBall:
            ended = programs.ball(o);
            break;
        case kGlow:
            ended = RunGlow(o);
            break;
        case kSparks:
            ended = RunSparkOffParent(o);
            break;
        case kRings:
            ended = programs.rings(o);
            break;
        case kGathering:
            ended = programs.gathering(o);
            break;
        default:
            ended = programs.floorLight(o);
            break;
    }
    if (!ended) object_kit::StepOrDie(o);
}

// 855 ----------------------------------------------------------------------------------------

void EnterFireball(Object& o) {
    EnterBallPart(o, kObjectGreatFireball, 3.0f);
    if (o.part == kBall) PutGroundMask(o);
    if (o.part == kSparks) object_kit::SetScale(o, 0.5f * o.params[1]);
}

void Throw(Object& o) {
    o.counters[kState] = kThrown;
    o.TurnTowardTarget(0.0f, 180.0f, 100.0f);
    o.params[0] = std::clamp(o.params[0], 30.0f, 75.0f);
    o.params[1] = 3.5f;
    object_kit::SpawnChild(o, kObjectGreatFireball, o.x, 0.0f, o.facing, kLayerBack, 0.0f, 1.0f,
                           kFloorLight);
    o.Owner().PlayCharacterSound(kSoundThrow);
}

bool RunFireball(Object& o) {
    Vossel& owner = o.Owner();
    o.rotationZ += o.values[kSpin];
    MaskFollows(o);
    if (o.counters[kState] == kHeld) {
        if (!HoldsFireball(owner)) return RunEnding(o);
        const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
        o.values[kRise] += 2.0f;
        o.x = hand.x;
        o.y = hand.y + o.values[kRise];
        object_kit::ScaleUp(o, o.params[1]);
        o.params[1] = std::max(0.015f, o.params[1] - 0.065f);
        if (owner.part == 3 && owner.frame >= 2) Throw(o);
    } else if (o.counters[kState] == kThrown) {
        PolarVelocity(o);
        if (o.hitsLeft < 1 || o.y <= 0.0f) o.counters[kState] = kEnding;
    }
    if (o.counters[kState] == kEnding) return RunEnding(o);
    o.CheckGrazed(0);
    object_kit::ReArm(o, 2, o.counters[kRehit]);
    HitBox(o, 0.5f);
    ShedSparksAndRings(o, kObjectGreatFireball, 5.0f, 5, o.scaleX);
    object_kit::Move(o);
    return false;
}

// The light on the floor under a ball coming down: lit from y 555 down to full at y 300.
bool RunFloorLight(Object& o) {
    if (ParentGone(o)) o.counters[kState] = 1;
    if (o.counters[kState] == 1) return object_kit::FadeOutDarkening(o, 15, kGreenBlue);
    o.x = o.parent->x;
    o.y = 0.0f;
    const float height = o.parent->y;
    if (height >= 555.0f) {
        Light(o, 0, 0.0f);
    } else if (height <= 300.0f) {
        Light(o, 255, 4.0f);
    } else {
        Light(o, 555 - static_cast<std::int32_t>(height), (555.0f - height) / 255.0f * 4.0f);
    }
    if (o.scaleX > o.parent->scaleX) object_kit::SetScale(o, o.parent->scaleX);
    return false;
}

// Rings left behind a thrown ball grow as they fade.
bool RunThrownRings(Object& o) {
    object_kit::ScaleUp(o, 0.1f);
    return Fade(o, 10);
}

bool RunFireballGathering(Object& o) {
    return RunGathering(o, HoldsFireball(o.Owner()) && o.Owner().part < 2, 0.95f);
}

void UpdateFireball(Object& o) {
    static constexpr BallPrograms kPrograms = {RunFireball, RunThrownRings, RunFireballGathering,
                                               RunFloorLight};
    UpdateBallPart(o, kPrograms);
}

// 856 ----------------------------------------------------------------------------------------

constexpr std::int16_t kMostFed = 4;
constexpr std::int16_t kFeedAfter = 60;

bool HoldsGatheringBall(const Vossel& owner) {
    return owner.action == 606;
}

void EnterGatheringBall(Object& o) {
    EnterBallPart(o, kObjectGatheringBall, 10.0f);
    if (o.part == kBall) {
        object_kit::SpawnChild(o, kObjectGatheringBall, o.x, 0.0f, o.facing, kLayerBack, 0.0f, 1.0f,
                               kFloorLight);
    }
    if (o.part == kSparks && !ParentGone(o)) object_kit::SetScale(o, o.parent->scaleX);
}

// From 60 frames on it feeds on the front card, one every 60 frames, four at most; with no
// card left to take it waits 60 frames and 10 more per card fed, then sends the fighter on.
void Feed(Object& o) {
    Vossel& owner = o.Owner();
    ++o.counters[kFrames];
    if (o.counters[kFrames] < kFeedAfter) return;
    if (o.counters[kFed] < kMostFed && !owner.hand.empty()) {
        owner.UseCard(0, 1, 0);
        owner.PlayCharacterSound(kSoundFeed);
        fighter_kit::Effect(owner, kEffectDeclare, o.x, o.y);
        ++o.counters[kFed];
        o.counters[kFrames] = 0;
        return;
    }
    if (o.counters[kFrames] >= 10 * o.counters[kFed] + kFeedAfter) {
        o.counters[kState] = kEnding;
        owner.GotoPart(4);
    }
}

bool RunGatheringBall(Object& o) {
    Vossel& owner = o.Owner();
    o.rotationZ += 3.0f;
    if (o.counters[kState] == kHeld && (!HoldsGatheringBall(owner) || owner.part >= 4)) {
        o.counters[kState] = kEnding;
    }
    if (o.counters[kState] == kHeld) {
        const WorldPoint hand = FramePointPosition(owner, kEffectPoint);
        o.x = hand.x + o.values[kRise] * owner.facing;
        o.y = hand.y;
        o.values[kSpin] *= 0.9f;
        object_kit::SetScale(o,
                             std::min(static_cast<float>(o.counters[kFed] + 1), o.scaleX + 0.05f));
        o.values[kRise] += 1.0f + o.values[kSpin];
        DrawOpponentIn(o, 1.5f * o.scaleX);
        Feed(o);
    }
    if (o.counters[kState] == kEnding) return RunEnding(o);
    o.CheckGrazed(0);
    object_kit::ReArm(o, 4, o.counters[kRehit]);
    HitBox(o, 0.2f);
    ShedSparksAndRings(o, kObjectGatheringBall, 65.0f * o.scaleX, 15, 2.0f * o.scaleX);
    object_kit::Move(o);
    return false;
}

// The light on the floor under the ball: as bright as the fighter is drawn large, from
// nothing at 1 to full at 3, never larger than the ball.
bool RunBallFloorLight(Object& o) {
    if (ParentGone(o)) o.counters[kState] = 1;
    if (o.counters[kState] == 1) return object_kit::FadeOutDarkening(o, 15, kGreenBlue);
    o.x = o.parent->x;
    o.y = 0.0f;
    const float scale = std::min(o.Owner().scaleX, o.parent->scaleX);
    if (scale <= 1.0f) {
        Light(o, 0, 0.0f);
    } else {
        Light(o, scale >= 3.0f ? 255 : static_cast<std::int32_t>((scale - 1.0f) * 127.5f), scale);
    }
    return false;
}

// Rings of the held ball stay on it and shrink as they fade.
bool RunHeldRings(Object& o) {
    if (!ParentGone(o)) {
        o.x = o.parent->x;
        o.y = o.parent->y;
    }
    object_kit::ScaleBy(o, 0.96f);
    return Fade(o, 10);
}

bool RunGatheringBallGathering(Object& o) {
    return RunGathering(o, HoldsGatheringBall(o.Owner()) && o.Owner().part < 3, 1.02f);
}

void UpdateGatheringBall(Object& o) {
    static constexpr BallPrograms kPrograms = {RunGatheringBall, RunHeldRings,
                                               RunGatheringBallGathering, RunBallFloorLight};
    UpdateBallPart(o, kPrograms);
}

constexpr Object::Entry kVosselFireballObjects[] = {
    {kObjectGreatFireball, kObjectGreatFireball, EnterFireball, UpdateFireball},
    {kObjectGatheringBall, kObjectGatheringBall, EnterGatheringBall, UpdateGatheringBall},
};

}  // namespace vossel_fireball_objects_local
using namespace vossel_fireball_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> FireballObjects() {
    return kVosselFireballObjects;
}

}  // namespace vossel
