// The rocks 807 of Cradda's ground pound: thrown up growing (they hit once at full size),
// bursting where they come down or strike; their pieces and the impact mark play out.
#include "battle/object/actions/object_program_kit.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_rock_objects_local {

using namespace cradda;

constexpr std::int16_t kRock = 0;
constexpr std::int16_t kBurst = 1;
constexpr std::int16_t kPiece = 2;
constexpr std::int16_t kMark = 3;
constexpr std::int16_t kTrailEvery = 12;
constexpr std::uint32_t kGreenAndBlue = 0x0000FFFF;

void EnterRock(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 4);
    if (o.part == kRock) {
        object_kit::SetScale(o, 0.25f);
        PolarVelocity(o);
    } else if (o.part == kPiece) {
        PolarVelocity(o);
        object_kit::SetScale(o, o.params[3]);
        RandomRotation(o);
    } else if (o.part == kMark) {
        o.values[0] = 0.25f;
    }
}

bool Outside(const CraddaObject& o) {
    return o.x < -100.0f || o.x > 1380.0f || o.y < -200.0f || o.y > 1200.0f;
}

void Piece(CraddaObject& o, float angle, float speed, float scale) {
    const float params[] = {angle, speed, 2.0f, scale};
    o.CreateObject(kObjectRock, o.x, o.y, o.facing, kLayerFront, params, 4);
}

// Grows to full size (then armed for one hit), falls, leaves a piece every 12 ticks, and
// bursts on the floor or a contact.
void UpdateFlying(CraddaObject& o) {
    if (EndedByOwnerHit(o, 0, 1, 3)) return;
    if (o.scaleX < 1.0f) {
        object_kit::ScaleUp(o, 0.07f);
        if (o.scaleX >= 1.0f) {
            object_kit::SetScale(o, 1.0f);
            o.hitsLeft = 1;
        }
    }
    o.vy -= 1.25f;
    if (o.partTicks % kTrailEvery == 0) Piece(o, 0.0f, 0.0f, o.scaleX);
    o.CheckGrazed(3);
    if (o.IsLanding() || o.hitResult != 0) {
        const float angle = -10.0f - object_kit::DrawF(160);
        const float speed = 7.0f + object_kit::DrawF(6);
        const float scale = 1.0f + 0.1f * object_kit::DrawF(5);
        Piece(o, angle, speed, scale);
        o.GotoPart(kBurst);
        o.StopMotion();
        o.PlayCharacterSound(kSoundRock);
        return;
    }
    if (Outside(o)) {
        object_kit::Die(o);
        return;
    }
    MoveAndStep(o);
}

void UpdateRock(CraddaObject& o) {
    switch (o.part) {
        case kRock:
            UpdateFlying(o);
            return;
        case kBurst:
            object_kit::ScaleUp(o, 0.2f);
            if (object_kit::FadeOutDarkening(o, 20, kGreenAndBlue)) return;
            break;
        case kPiece:
            o.vy -= 0.3f;
            object_kit::ScaleUp(o, 0.005f);
            if (object_kit::FadeOutDarkening(o, 8, kGreenAndBlue)) return;
            object_kit::Move(o);
            // A piece plays its part once.
            object_kit::StepAndRelease(o, kMark);
            return;
        default:
            break;
    }
    MoveAndStep(o);
}

constexpr CraddaObject::Entry kCraddaRockObjects[] = {
    {kObjectRock, kObjectRock, EnterRock, UpdateRock},
};

}  // namespace cradda_rock_objects_local
using namespace cradda_rock_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> RockObjects() {
    return kCraddaRockObjects;
}

}  // namespace cradda
