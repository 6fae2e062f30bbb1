// The card clock's pieces. 941: a spark thrown out flat (part 0), a marker over the
// opponent that stretches until the clock strikes and leaves its strike there (part 1), the
// strike (parts 2-4 by difficulty, hitting while it is young), a shower piece (part 5)
// that hits once within three seconds and fades when the clock runs out. 942: an explosion
// of the time-up (part 0) with its flash ring (1) and debris (2); none of them hit.
#include <algorithm>

#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {
namespace clock_pieces {

using namespace pennoc;
using namespace object_kit;
using fighter_kit::ByDifficulty;
using Object = PennocObject;

// The parts of 941.
constexpr std::int16_t kSpark = 0;
constexpr std::int16_t kMarker = 1;
constexpr std::int16_t kFirstStrike = 2;
constexpr std::int16_t kLastStrike = 4;
constexpr std::int16_t kShower = 5;
// The clock's parts the markers watch.
constexpr std::int16_t kClockStriking = 8;
constexpr std::int16_t kClockResting = 11;

// The parts of 942.
constexpr std::int16_t kExplosion = 0;
constexpr std::int16_t kFlashRing = 1;
constexpr std::int16_t kDebris = 2;
constexpr int kOwnSoundExplosion = 25;

// Alpha below `below` ends the piece, else it falls by `step`; true when it ended.
bool FadeBelow(Object& o, std::int32_t below, std::int32_t step) {
    if (Alpha(o) < below) {
        Die(o);
        return true;
    }
    SetAlpha(o, Alpha(o) - step);
    return false;
}

void EnterClockPiece(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == kSpark) {
        o.values[0] = 5.0f - DrawF(11);
        SetScale(o, DrawF(75) * 0.01f + 0.75f);
        o.rotationZ = DrawF(360);
        return;
    }
    o.rotationZ = o.params[0];
    if (o.part == kMarker) return;
    o.hitsLeft = 1;
    if (o.part == kShower) o.SetVelocityPolar(o.params[0], o.params[1]);
}

// Stretches over the spot; when the clock strikes it leaves its strike there and ends.
bool Marker(Object& o) {
    o.scaleX += o.params[1];
    o.params[1] *= 0.97f;
    o.scaleY *= 0.99f;
    if (!o.parent || o.parent->part == kClockResting) {
        Die(o);
        return true;
    }
    if (o.parent->part != kClockStriking || o.parent->frame != 2) return false;
    const auto strike = ByDifficulty<float>({2.0f, 2.0f, 3.0f, 4.0f});
    Spawn(o, kObjectClockPiece, o.x, o.y, o.facing, kLayerFront, o.rotationZ, 0.0f, strike);
    Die(o);
    return true;
}

// Hits once within 180 ticks, then (or once the clock ran out) shrinks and fades.
bool ShowerPiece(Object& o) {
    if (o.Owner().displayNumber < 1) o.counters[0] = 1;
    if (o.counters[0] == 0 && (o.partTicks > 179 || o.hitsLeft < 1)) {
        o.counters[0] = 1;
        o.hitsLeft = 0;
    }
    if (o.counters[0] != 1) return false;
    ScaleBy(o, 0.95f);
    return FadeBelow(o, 5, 5);
}

bool ClockPiecePart(Object& o) {
    if (o.part == kSpark) {
        o.rotationZ += o.values[0];
        o.values[0] *= 0.98f;
        ScaleUp(o, 0.03f);
        if (FadeBelow(o, 8, 6)) return true;
        o.SetVelocityPolar(o.params[0], o.params[1]);
        o.vy *= 0.15f;
        return false;
    }
    if (o.part == kMarker) return Marker(o);
    if (o.part >= kFirstStrike && o.part <= kLastStrike) {
        o.scaleX += 0.02f;
        if (o.partTicks <= 9) return false;
        o.hitsLeft = 0;
        o.scaleY *= 0.98f;
        return FadeBelow(o, 5, 5);
    }
    return o.part == kShower && ShowerPiece(o);
}

void UpdateClockPiece(Object& o) {
    if (ClockPiecePart(o)) return;
    Move(o);
    StepOrDie(o);
}

void EnterExplosion(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part == kExplosion) {
        o.PlayCharacterSound(kOwnSoundExplosion);
        const float size = DrawF(75) * 0.01f + 0.75f;
        SetScale(o, size);
        Spawn(o, kObjectClockExplosion, o.x, o.y, o.facing, kLayerFront, size, 0.15f, kFlashRing);
        for (int i = 0; i < 6; ++i) {
            const float angle = DrawF(360);
            const float speed = DrawF(6) + 10.0f;
            Spawn(o, kObjectClockExplosion, o.x, o.y, o.facing, kLayerFront, angle, speed, kDebris);
        }
    } else if (o.part == kFlashRing) {
        SetScale(o, o.params[0]);
    } else if (o.part == kDebris) {
        o.values[0] = 5.0f - DrawF(11);
        SetScale(o, DrawF(75) * 0.01f + 0.75f);
        o.rotationZ = DrawF(360);
    }
}

// From its tenth tick the explosion shrinks and fades toward red; true when it ended.
bool ExplosionFade(Object& o) {
    if (o.partTicks < 10) return false;
    ScaleBy(o, 0.98f);
    return FadeOutDarkening(o, 6, 0x0000FFFFu);
}

bool ExplosionPart(Object& o) {
    switch (o.part) {
        case kExplosion:
            return ExplosionFade(o);
        case kFlashRing:
            ScaleUp(o, o.params[1]);
            o.params[1] = 0.1455f;
            return ExplosionFade(o);
        case kDebris:
            o.rotationZ += o.values[0];
            o.values[0] *= 0.995f;
            ScaleUp(o, 0.01f);
            o.params[1] = std::max(o.params[1] * 0.97f, 1.0f);
            if (FadeOutDarkening(o, 7, 0x0000FFFFu)) return true;
            o.SetVelocityPolar(o.params[0], o.params[1]);
            return false;
        default:
            return false;
    }
}

void UpdateExplosion(Object& o) {
    if (ExplosionPart(o)) return;
    Move(o);
    StepOrDie(o);
}

constexpr Object::Entry kClockPieceObjectsEntries[] = {
    {kObjectClockPiece, kObjectClockPiece, EnterClockPiece, UpdateClockPiece},
    {kObjectClockExplosion, kObjectClockExplosion, EnterExplosion, UpdateExplosion},
};

}  // namespace clock_pieces
}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> ClockPieceObjects() {
    return clock_pieces::kClockPieceObjectsEntries;
}

}  // namespace pennoc
