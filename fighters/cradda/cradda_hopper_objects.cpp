// The pieces of Cradda's hopper 811 that her throws and splashes borrow: the particles
// (part 2), the blasts (parts 3, 5 and 6, which hit for four ticks) and the flash (part 4).
#include "battle/object/actions/object_program_kit.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"

namespace {
namespace cradda_hopper_objects_local {

using namespace cradda;
using object_kit::DrawF;

constexpr std::int16_t kParticle = 2;
constexpr std::int16_t kBlast = 3;
constexpr std::int16_t kFlash = 4;
constexpr std::int16_t kBlastLive = 4;
constexpr std::uint32_t kAllColours = 0x00FFFFFF;

bool IsBlast(std::int16_t part) {
    return part == kBlast || part == 5 || part == 6;
}

void EnterHopper(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    if (o.part == kParticle) {
        PolarVelocity(o);
        object_kit::SetScale(o, 0.75f + 0.1f * DrawF(5));
        RandomRotation(o);
    } else if (IsBlast(o.part)) {
        o.hitsLeft = 1;
        o.values[0] = 0.025f;
    } else if (o.part == kFlash) {
        o.values[0] = 0.5f;
    }
}

// False when the piece faded away this frame.
bool RunPiece(CraddaObject& o) {
    if (o.part == kParticle) {
        o.vy -= 0.3f;
        o.vx *= 0.98f;
        object_kit::ScaleUp(o, 0.005f);
        return !object_kit::FadeOutDarkening(o, 3, kAllColours);
    }
    if (IsBlast(o.part)) {
        o.CheckGrazed(0);
        o.CheckBulletClash(0);
        if (o.partTicks > kBlastLive) o.hitsLeft = 0;
        return SpreadBlast(o);
    }
    if (o.part == kFlash) {
        object_kit::ScaleUp(o, o.values[0]);
        o.values[0] *= 0.9f;
        return !object_kit::FadeOut(o, 5);
    }
    return true;
}

void UpdateHopper(CraddaObject& o) {
    if (EndedByClash(o)) return;
    if (!RunPiece(o)) return;
    MoveAndStep(o);
}

constexpr CraddaObject::Entry kCraddaHopperObjects[] = {
    {kObjectHopper, kObjectHopper, EnterHopper, UpdateHopper},
};

}  // namespace cradda_hopper_objects_local
using namespace cradda_hopper_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> HopperObjects() {
    return kCraddaHopperObjects;
}

}  // namespace cradda
