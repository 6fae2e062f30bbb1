// The spinning discs 826 of skills 565-568: a disc (part 0) that bounces off the ground line
// and hits 3, 4 or 5 times by level, its cover (1) riding on it, and the afterimages (2) it
// leaves every 5 frames.
#include "battle/collision/hit_result.h"
#include "battle/object/actions/object_program_kit.h"
#include "fighters/morvath/morvath.h"
#include "fighters/morvath/morvath_ids.h"
#include "fighters/morvath/morvath_object_steps.h"

namespace {
namespace morvath_disc_objects_local {

using namespace morvath;
using namespace object_kit;
using Object = MorvathObject;

constexpr std::int8_t kDiscSkillIndex = 8;
constexpr std::uint32_t kRed = 0x00FF0000u;
constexpr std::uint32_t kGreen = 0x0000FF00u;

enum DiscPart : std::int16_t {
    kDisc = 0,
    kCover = 1,
    kAfterimage = 2,
};

std::int8_t HitsByLevel(int level) {
    if (level == 4) return 5;
    return level >= 2 ? 4 : 3;
}

void EnterDisc(Object& o) {
    EnsureParams(o, 3);
    o.skillSlot = kDiscSkillIndex;
    GotoStartPart(o);
    if (o.part == kDisc) {
        Head(o, o.params[0], o.params[1]);
        o.hitsLeft = HitsByLevel(OwnerSkillLevel(o, kDiscSkillIndex));
        SpawnChild(o, kObjectDisc, o.x, o.y, o.facing, kLayerFront, o.rotationZ, 0.0f, kCover);
    } else if (o.part == kAfterimage) {
        o.rotationZ = o.params[0];
    }
}

// False when the disc ended.
bool Spin(Object& o) {
    o.rotationZ += 60.0f;
    if (o.CheckOwnerHit(0, 1, 5)) {
        Die(o);
        return false;
    }
    if (o.partTicks % 5 == 0) {
        Spawn(o, kObjectDisc, o.x, o.y, o.facing, kLayerBack, o.rotationZ, 0.0f, kAfterimage);
    }
    if (o.y <= 0.0f && o.vy < 0.0f) o.vy = -o.vy;
    o.CheckGrazed(0);
    if (o.hitsLeft <= 0) {
        Die(o);
        return false;
    }
    if (o.hitResult != 0) {
        // A lost clash spends the disc; any other contact lets it hit again next frame.
        if (o.hitResult == kHitDestroyedInClash) o.hitsLeft = 0;
        o.hitResult = 0;
    }
    Move(o);
    return true;
}

// False when the object ended.
bool RunDiscPart(Object& o) {
    switch (o.part) {
        case kDisc:
            return Spin(o);
        case kCover:
            if (!o.parent) {
                Die(o);
                return false;
            }
            o.x = o.parent->x;
            o.y = o.parent->y;
            o.rotationZ = o.parent->rotationZ;
            return true;
        case kAfterimage: {
            o.rotationZ += 60.0f;
            ScaleUp(o, 0.05f);
            const std::uint32_t red = (o.color & kRed) >> 16;
            if (red >= 25) {
                const std::uint32_t green = (o.color & kGreen) >> 8;
                const std::uint32_t lowered = green >= 25 ? green - 25 : 0;
                o.color = (o.color & ~(kRed | kGreen)) | ((red - 25) << 16) | (lowered << 8);
                return true;
            }
            return !FadeOut(o, 25);
        }
        default:
            return true;
    }
}

void UpdateDisc(Object& o) {
    if (RemovedByContact(o) || !RunDiscPart(o)) return;
    if (RemovedOutside(o, -100.0f, 1380.0f, -100.0f, 1060.0f)) return;
    if (StepAndRelease(o)) return;
    if (PartJustBegun(o, kCover)) Die(o);
}

constexpr MorvathObject::Entry kMorvathDiscObjects[] = {
    {kObjectDisc, kObjectDisc, EnterDisc, UpdateDisc},
};

}  // namespace morvath_disc_objects_local
}  // namespace

namespace morvath {

std::span<const MorvathObject::Entry> DiscObjects() {
    return morvath_disc_objects_local::kMorvathDiscObjects;
}

}  // namespace morvath
