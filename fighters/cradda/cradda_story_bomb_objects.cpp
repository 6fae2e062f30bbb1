// Cradda's water bombs 930 of the leaping quakes 740-742: the marker under her while she
// leaps (0), the bombs (1) and big bombs (5) thrown up by each landing, which burst where they
// strike or land, and their splash particles (2, 7), marks (3, 6) and rings (4).
#include <algorithm>

#include "battle/object/actions/object_program_kit.h"
#include "fighters/cradda/cradda_ids.h"
#include "fighters/cradda/cradda_object_steps.h"
#include "fighters/cradda/cradda_story.h"

namespace {
namespace cradda_story_bomb_objects_local {

using namespace cradda;
using object_kit::DrawF;

// These part numbers are also the last number given to SpawnFrom, converted to float there, so
// renumbering a part changes what the bombs throw off as well as which branch runs.
constexpr std::int16_t kMarker = 0;
constexpr std::int16_t kBomb = 1;
constexpr std::int16_t kParticle = 2;
constexpr std::int16_t kMark = 3;
constexpr std::int16_t kRing = 4;
constexpr std::int16_t kBigBomb = 5;
constexpr std::int16_t kBigMark = 6;
constexpr std::int16_t kBigParticle = 7;
constexpr int kSoundBombLands = 151;

// GotoStartPart must come first because the switch sets up whichever part it selected.
// EnsureParams comes before any case reads params[0], the angle that also tilts particles and
// rings.
void EnterBomb(CraddaObject& o) {
    object_kit::GotoStartPart(o);
    object_kit::EnsureParams(o, 3);
    switch (o.part) {
        case kMarker:
            object_kit::SetAlpha(o, 0);
            break;
        case kBomb:
        case kBigBomb:
            o.hitsLeft = 1;
            PolarVelocity(o);
            break;
        case kParticle:
        case kBigParticle:
            PolarVelocity(o);
            o.rotationZ = o.params[0];
            object_kit::SetScale(o, 1.0f + 0.01f * DrawF(25));
            // Growth per tick for RunPiece: 0.2 on the first tick, then 0.05 from the second on,
            // since 0.2 - 0.3 falls below the floor of 0.05.
            o.values[0] = 0.2f;
            break;
        case kMark:
        case kBigMark:
            // Width and height grow separately. Width gains 0.2, then 0.05 a tick; height gains
            // about 0.4, 0.3, 0.2, 0.1 and 0, then shrinks by 0.025 a tick, so the mark spreads as
            // it flattens.
            o.values[0] = 0.2f;
            o.values[1] = 0.4f;
            break;
        case kRing:
            o.rotationZ = o.params[0];
            object_kit::SetScale(o, 1.0f + 0.01f * DrawF(25));
            o.values[0] = DrawF(10) - 5.0f;
            break;
        default:
            break;
    }
}

// The marker follows her feet on the floor while she is in the air between landings.
bool OwnerLeaping(const Cradda& owner) {
    if (owner.action == kStoryLeap) return owner.part <= 5;
    if (owner.action == kStoryLeaps) return owner.part == 0 || owner.part >= 3;
    return false;
}

// True when the marker faded out.
bool RunMarker(CraddaObject& o) {
    const Cradda& owner = o.Owner();
    // Counter 0 latches the end of the leap: once it is 1 the marker only shrinks and fades where
    // it is, even if she leaps again. Until then alpha climbs by 20 a tick, reaching 255 on the
    // 13th.
    if (o.counters[0] == 0 && OwnerLeaping(owner)) {
        object_kit::SetAlpha(o, std::min(255, object_kit::Alpha(o) + 20));
        o.x = owner.x;
        o.y = object_kit::FloorUnder(o);
        return false;
    }
    o.counters[0] = 1;
    object_kit::ScaleBy(o, 0.99f);
    return object_kit::FadeOutDarkening(o, 6, 0x0000FFFFu);
}

void SplashParticles(CraddaObject& o, int count, float speedBase, float kind) {
    // Adding 10 and subtracting a draw of 20 centres the scatter on the bomb instead of pushing it
    // to one side.
    for (int i = 0; i < count; ++i) {
        const float angle = -DrawF(180);
        const float speed = speedBase + DrawF(3);
        const float x = o.x + 10.0f - DrawF(20);
        const float y = o.y + 10.0f - DrawF(20);
        SpawnFrom(o, kObjectWaterBomb, x, y, o.facing, angle, speed, kind);
    }
}

// True when the bomb ended: struck, landed or its owner hit.
bool RunBomb(CraddaObject& o) {
    const bool big = o.part == kBigBomb;
    const float kind = big ? static_cast<float>(kBigParticle) : static_cast<float>(kParticle);
    o.CheckGrazed(big ? 0 : 3);
    // Tested before the strike, so a bomb removed because its owner was hit leaves no splash.
    if (o.Owner().IsInHitStun()) {
        object_kit::Die(o);
        return true;
    }
    // EnterBomb grants a single hit, so the first one spent bursts the bomb in the air, with
    // particles but no mark or ring.
    if (o.hitsLeft <= 0) {
        SplashParticles(o, big ? 15 : 4, big ? 6.0f : 5.0f, kind);
        object_kit::Die(o);
        return true;
    }
    // Tick 0 also divides by 20, so a trail particle can appear at once, then every 20 ticks. Its
    // speed is 0, so it starts at rest and sinks by its own gravity.
    if (o.partTicks % 20 == 0) {
        const float angle = DrawF(360);
        const float x = o.x + 20.0f - DrawF(40);
        const float y = o.y + 20.0f - DrawF(40);
        SpawnFrom(o, kObjectWaterBomb, x, y, o.facing, angle, 0.0f, kind);
    }
    o.vy -= 0.2f;
    if (!o.IsLanding()) return false;
    o.PlayCharacterSound(kSoundBombLands);
    // Mark and ring take the floor's height, not the bomb's, which may differ on the landing tick.
    const float floor = object_kit::FloorUnder(o);
    const float mark = big ? static_cast<float>(kBigMark) : static_cast<float>(kMark);
    SpawnFrom(o, kObjectWaterBomb, o.x, floor, o.facing, 0.0f, 0.0f, mark);
    SpawnFrom(o, kObjectWaterBomb, o.x, floor, o.facing, 0.0f, 0.0f, kRing);
    SplashParticles(o, 4, big ? 6.0f : 5.0f, kind);
    object_kit::Die(o);
    return true;
}

// True when the piece faded out.
bool RunPiece(CraddaObject& o) {
    switch (o.part) {
        case kParticle:
        case kBigParticle:
            object_kit::ScaleUp(o, o.values[0]);
            o.values[0] = std::max(0.05f, o.values[0] - 0.3f);
            o.vy -= 0.1f;
            // The tick test comes first so that FadeOut isn't called, and the particle keeps its
            // alpha, through tick 29.
            return o.partTicks > 29 && object_kit::FadeOut(o, 15);
        case kMark:
        case kBigMark:
            o.scaleX += o.values[0];
            o.values[0] = std::max(0.05f, o.values[0] - 0.2f);
            o.scaleY += o.values[1];
            o.values[1] = std::max(-0.025f, o.values[1] - 0.1f);
            return o.partTicks > 9 && object_kit::FadeOut(o, 15);
        default:
            object_kit::ScaleUp(o, 0.2f);
            return o.partTicks > 2 && object_kit::FadeOut(o, 15);
    }
}

void UpdateBomb(CraddaObject& o) {
    bool ended = false;
    if (o.part == kMarker) {
        ended = RunMarker(o);
    } else if (o.part == kBomb || o.part == kBigBomb) {
        ended = RunBomb(o);
    } else {
        ended = RunPiece(o);
    }
    // A piece that has ended must not be moved or animated again, which is why each helper reports
    // its end.
    if (!ended) MoveAndStep(o);
}

constexpr CraddaObject::Entry kStoryBombEntries[] = {
    {kObjectWaterBomb, kObjectWaterBomb, EnterBomb, UpdateBomb},
};

}  // namespace cradda_story_bomb_objects_local
using namespace cradda_story_bomb_objects_local;
}  // namespace

namespace cradda {

std::span<const CraddaObject::Entry> StoryBombObjects() {
    return kStoryBombEntries;
}

}  // namespace cradda
