// The objects 920 of the story star rings 730: satellites that swing out from the hand on a
// flat ring (part 6), are let go as a wave that sinks and widens, striking once a pass
// through the front of the ring (0), and burst at the floor line (1-3) with a flash (4) and
// fragments (5); flashes of the release (7) and the satellites thrown at the opponent (8).
#include <array>
#include <cmath>

#include "battle/fighter_kit/fighter_kit.h"
#include "battle/object/actions/object_program_kit.h"
#include "battle/pattern/character_frame_data.h"
#include "engine/core/cos_table.h"
#include "fighters/vossel/vossel_ids.h"
#include "fighters/vossel/vossel_object_steps.h"
#include "fighters/vossel/vossel_story.h"

namespace {
namespace vossel_story_star_objects_local {

using namespace vossel;
using Object = VosselObject;
using object_kit::DrawF;

// Counters.
constexpr int kState = 0;  // 0 running, 1 released, 2 fading (the owner was hit)
constexpr int kPass = 1;   // the released satellite struck on this pass; the thrown one's re-arm
constexpr int kBurstValue = 2;
// Values.
constexpr int kSpin = 0;  // the fragments' spin
constexpr int kCentreX = 0;
constexpr int kCentreY = 1;
constexpr int kSwing = 2;
constexpr int kRingGrowth = 3;

constexpr std::int16_t kReleased = 0;
constexpr std::int16_t kBurst = 1;
constexpr std::int16_t kBurstHold = 2;
constexpr std::int16_t kFlash = 4;
constexpr std::int16_t kFragment = 5;
constexpr std::int16_t kRunning = 6;
constexpr std::int16_t kReleaseFlash = 7;
constexpr std::int16_t kThrown = 8;
constexpr int kSoundBurst = 116;
constexpr std::int16_t kReleasingPart = 3;
constexpr float kFrontWindow = 0.2f;

constexpr std::array<std::int16_t, fighter_kit::kStoryDifficultyCount> kBurstValues = {0, 20, 40,
                                                                                       60};
constexpr std::array<float, fighter_kit::kStoryDifficultyCount> kRingGrowths = {0.5f, 0.5f, 0.75f,
                                                                                1.0f};

void EnterStarSatellite(Object& o) {
    object_kit::GotoStartPart(o);
    switch (o.part) {
        case kBurst:
        case kThrown:
            o.hitsLeft = 1;
            break;
        case kFragment:
            object_kit::SetScale(o, 0.75f + DrawF(75) * 0.01f);
            o.rotationZ = DrawF(360);
            o.values[kSpin] = 5.0f - DrawF(11);
            break;
        case kRunning:
            o.rotationZ = DrawF(360);
            o.counters[kBurstValue] = fighter_kit::ByDifficulty(kBurstValues);
            o.values[kRingGrowth] = fighter_kit::ByDifficulty(kRingGrowths);
            break;
        default:
            break;
    }
}

// The ring is flat: the near half (sine above 0) drawn behind the fighters.
void PlaceOnRing(Object& o, float scaleSine) {
    o.PlaceOnEllipse(o.params[1], o.params[0], 0.0f, o.values[kCentreX], o.values[kCentreY], 1.0f,
                     0.1f);
    o.layer = SinDeg(o.params[0]) > 0.0f ? kLayerBack : kLayerFront;
    object_kit::SetScale(o, 1.0f + 0.25f * scaleSine);
}

// The owner hit: it stops, shrinks and fades for good.
bool FadeForGood(Object& o) {
    o.counters[kState] = 2;
    o.vx = 0.0f;
    o.vy = 0.0f;
    o.hitsLeft = 0;
    object_kit::ScaleBy(o, 0.97f);
    return Fade(o, 10);
}

// Part 6: swings out about the owner's hand; let go once the owner casts (its part 3).
void RunSwinging(Object& o) {
    const Vossel& owner = o.Owner();
    o.values[kSwing] = std::min(90.0f, o.values[kSwing] + 1.5f);
    o.params[1] = 300.0f * SinDeg(o.values[kSwing]);
    o.params[0] += 0.5f;
    const FramePoint hand =
        owner.characterFrame ? owner.characterFrame->framePoints[kEffectPoint] : FramePoint{};
    o.values[kCentreX] = owner.x + static_cast<float>(o.facing * hand.x);
    o.values[kCentreY] = owner.y - static_cast<float>(hand.y);
    PlaceOnRing(o, SinDeg(o.params[0]));
    if (owner.action != kStoryStarRings || owner.part != kReleasingPart) return;
    o.counters[kState] = 1;
    object_kit::Spawn(o, kObjectStarSatellite, o.x, o.y, o.facing, kLayerFront, 0.0f, 0.5f, 7.0f);
    o.GotoPart(kReleased);
}

void Burst(Object& o) {
    const auto value = static_cast<float>(o.counters[kBurstValue]);
    const std::int8_t layer = SinDeg(o.params[0]) > 0.0f ? kLayerBack : kLayerFront;
    object_kit::Spawn(o, kObjectStarSatellite, o.x, o.y, o.facing, layer, value, 0.0f, 1.0f);
    object_kit::Spawn(o, kObjectStarSatellite, o.x, o.y, o.facing, kLayerBack, value, 0.0f, 4.0f);
    for (int k = 0; k < 8; ++k) {
        const float angle = 45.0f * static_cast<float>(k) + DrawF(30);
        const float speed = 12.0f + DrawF(40) * 0.1f;
        object_kit::Spawn(o, kObjectStarSatellite, o.x, o.y, o.facing,
                          object_kit::LayerForAngle(angle), angle, speed, 5.0f);
    }
    o.Owner().PlayCharacterSound(kSoundBurst);
    object_kit::Die(o);
}

// Part 0: sinks a unit a frame and widens; strikes once a pass through the ring's front;
// bursts at the floor line.
bool RunReleased(Object& o) {
    o.values[kCentreY] -= 1.0f;
    o.params[1] += o.values[kRingGrowth];
    o.params[0] += 0.5f;
    if (o.values[kCentreY] <= 0.0f) {
        Burst(o);
        return true;
    }
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (std::abs(SinDeg(o.params[0])) >= kFrontWindow) {
        o.hitsLeft = 0;
        o.counters[kPass] = 0;
    } else if (o.counters[kPass] == 0) {
        o.hitsLeft = 1;
        o.hitResult = 0;
        o.counters[kPass] = 1;
    }
    PlaceOnRing(o, SinDeg(-o.params[0]));
    return false;
}

bool RunThrown(Object& o) {
    if (o.Owner().IsInHitStun() || o.counters[kState] == 2) return FadeForGood(o);
    PolarVelocity(o);
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (o.hitResult != 0 && ++o.counters[kPass] >= 20) {
        o.hitResult = 0;
        o.hitsLeft = 1;
        o.counters[kPass] = 0;
    }
    return EndedOutside(o, -300.0f, 1580.0f, -600.0f, 1280.0f);
}

void UpdateStarSatellite(Object& o) {
    object_kit::EnsureParams(o, 3);
    bool ended = false;
    if ((o.part == kReleased || o.part == kRunning) &&
        (o.Owner().IsInHitStun() || o.counters[kState] == 2)) {
        ended = FadeForGood(o);
    } else {
        switch (o.part) {
            case kRunning:
                RunSwinging(o);
                break;
            case kReleased:
                ended = RunReleased(o);
                break;
            case kBurst:
            case kBurstHold:
            case 3:
                o.CheckGrazed(0);
                o.CheckBulletClash(0);
                if (o.part == kBurstHold && o.partTicks >= static_cast<std::int32_t>(o.params[0])) {
                    o.NextPart();
                }
                break;
            case kFlash:
            case kReleaseFlash:
                ended = RunBurstFlash(o);
                break;
            case kFragment:
                ended = RunBurstSpark(o, {0.15f, 1.0f, 0.01f});
                break;
            default:
                ended = RunThrown(o);
                break;
        }
    }
    if (ended || o.alive == 0) return;
    object_kit::Move(o);
    object_kit::StepAndRelease(o, kFlash);
}

constexpr Object::Entry kVosselStoryStarObjects[] = {
    {kObjectStarSatellite, kObjectStarSatellite, EnterStarSatellite, UpdateStarSatellite},
};

}  // namespace vossel_story_star_objects_local
using namespace vossel_story_star_objects_local;
}  // namespace

namespace vossel {

std::span<const VosselObject::Entry> StoryStarObjects() {
    return kVosselStoryStarObjects;
}

}  // namespace vossel
