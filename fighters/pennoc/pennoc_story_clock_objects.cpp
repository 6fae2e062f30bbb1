// The story card clock 940 of the clock card 751: it forms over the fighter (growing and
// throwing rings of sparks), then counts the owner's clock down while the opponent stands,
// and in a loop moves over the opponent, hovers (shorter as the time runs out), marks the
// spot and strikes it (with a shower of pieces in the last 40 seconds). When the time is up
// it shakes the stage and rains explosions until 8 seconds past, then ends.
#include <algorithm>

#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "fighters/common/story_countdown.h"
#include "fighters/pennoc/pennoc.h"
#include "fighters/pennoc/pennoc_ids.h"
#include "fighters/pennoc/pennoc_object.h"

namespace {
namespace card_clock_objects {

using namespace pennoc;
using namespace object_kit;
using fighter_kit::ByDifficulty;
using Object = PennocObject;

// The parts of 940.
constexpr std::int16_t kForming = 5;
constexpr std::int16_t kFirstLoopPart = 6;
constexpr std::int16_t kHovering = 7;
constexpr std::int16_t kStriking = 8;
constexpr std::int16_t kRecovering = 9;
constexpr std::int16_t kResting = 11;

// The parts of 941 it makes.
constexpr std::int16_t kMarkerPart = 1;
constexpr std::int16_t kShowerPart = 5;

constexpr std::uint32_t kAddedTintMode = 3;
constexpr std::int16_t kFirstExplosionWait = 40;
constexpr std::int16_t kShortestExplosionWait = 10;
constexpr std::int16_t kLastSecond = -8;
constexpr int kOwnSoundEnd = 21;
constexpr int kOwnSoundStrike = 38;

bool OpponentStanding(const Object& o) {
    return o.target && o.target->hp > 0;
}

void EnterClock(Object& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    if (o.part != kForming) return;
    o.shadowOffset = -6.0f;
    o.castsShadow = true;
    SetScale(o, 0.1f);
    o.colorMode = kAddedTintMode;
    SetTint(o, 254, 254, 254);
    o.counters[4] = kFirstExplosionWait;
}

// n sparks around the clock, `step` degrees apart, flying out flat at `speed` and more.
void RingOfSparks(Object& o, int n, int step, float speed) {
    for (int i = 0; i < n; ++i) {
        const float angle = static_cast<float>(i * step) + DrawF(10);
        const float s = DrawF(25) * 0.1f + speed;
        const float along = CosDeg(-angle);
        const float up = SinDeg(-angle);
        Spawn(o, kObjectClockPiece, o.x + o.facing * 10.0f * s * along, o.y + 3.0f * s * up,
              o.facing, up > 0.0f ? kLayerBack : kLayerFront, angle, s, 0.0f);
    }
}

// The owner's second passes while the opponent stands; the last ten are called out.
void CountDown(Object& o) {
    Pennoc& owner = o.Owner();
    if (!OpponentStanding(o)) return;
    story_countdown::CountFrame(o, owner);
}

// Time up: the stage shakes and explosions fall faster and faster; true once the clock ended.
bool TimeUp(Object& o) {
    if (o.Owner().displayNumber > 0) return false;
    ShakeCamera(3.0f);
    if (++o.counters[3] >= o.counters[4]) {
        const float dx = 150.0f - DrawF(300);
        const float dy = DrawF(500);
        Spawn(o, kObjectClockExplosion, o.x + dx, o.y + dy, o.facing, kLayerFront, 0.0f, 0.0f,
              0.0f);
        o.counters[4] = std::max<std::int16_t>(o.counters[4] - 3, kShortestExplosionWait);
        o.counters[3] = 0;
    }
    if (o.Owner().displayNumber > kLastSecond) return false;
    o.PlayCharacterSound(kOwnSoundEnd);
    Die(o);
    return true;
}

void RunningFrame(Object& o) {
    o.vy = o.y > 30.0f ? std::max(o.vy - 0.01f, -1.5f) : std::min(o.vy + 0.01f, 1.5f);
    CountDown(o);
}

// Grows from a tenth to full size, white fading to its colours, throwing a ring of sparks
// every 15 ticks; 30 ticks after, the clock starts.
bool Forming(Object& o) {
    if (o.counters[0] == 0) {
        ScaleUp(o, 0.005f);
        if (o.scaleX < 1.0f) {
            if (o.partTicks % 15 == 0) RingOfSparks(o, 12, 30, 10.0f);
        } else {
            SetScale(o, 1.0f);
            o.counters[0] = 1;
            o.partTicks = 0;
        }
        const std::int32_t red = (o.tint >> 16) & 0xFF;
        if (red <= 1) {
            o.colorMode = 0;
        } else {
            const auto faded = static_cast<std::uint8_t>(red - 2);
            SetTint(o, faded, faded, faded);
        }
    }
    if (o.counters[0] != 1 || o.partTicks < 30) return false;
    o.Owner().displayNumber = 60;
    o.Owner().displayAux = 60;
    o.NextPart();
    o.values[2] = o.target ? o.target->x : o.x;
    return true;
}

// The wait of the hover (part 7) or the recovery (part 9), shorter as the time runs out.
std::int16_t Wait(const Object& o) {
    const std::int16_t left = o.Owner().displayNumber;
    if (o.part == kHovering) {
        const float base = ByDifficulty<float>({150.0f, 120.0f, 90.0f, 60.0f});
        const float factor = left <= 10   ? 0.4f
                             : left <= 30 ? 0.55f
                             : left <= 40 ? 0.675f
                             : left <= 50 ? 0.8f
                                          : 1.0f;
        return static_cast<std::int16_t>(base * factor);
    }
    const float base = ByDifficulty<float>({35.0f, 30.0f, 25.0f, 20.0f});
    const float factor = left <= 15   ? 0.1f
                         : left <= 35 ? 0.3f
                         : left <= 45 ? 0.5f
                         : left <= 55 ? 0.75f
                                      : 1.0f;
    return static_cast<std::int16_t>(base * factor);
}

// Parts 6-11; true when the frame stops.
bool LoopPart(Object& o) {
    switch (o.part) {
        case kFirstLoopPart:
            o.vx = o.facing * (o.values[2] - o.x) * 0.05f;
            return false;
        case kHovering:
        case kRecovering:
            if (o.part == kHovering) o.vx = o.facing * (o.values[2] - o.x) * 0.05f;
            o.counters[0] = Wait(o);
            if (o.partTicks < o.counters[0]) return false;
            o.NextPart();
            return true;
        case kStriking:
            o.vx = 0.0f;
            return false;
        case kResting:
            if (o.Owner().displayNumber < 1 || !OpponentStanding(o)) return false;
            o.values[2] = o.target->x;
            o.GotoPart(kFirstLoopPart);
            return true;
        default:
            return false;
    }
}

// Two markers over the opponent, turned by turns a little or further.
void MarkTheSpot(Object& o) {
    if (!o.target) return;
    float angle = DrawF(45);
    if (o.counters[4] == 0) {
        o.counters[4] = 1;
    } else {
        angle += 40.0f;
        o.counters[4] = 0;
    }
    for (const std::int8_t facing : {o.facing, static_cast<std::int8_t>(-o.facing)}) {
        SpawnChild(o, kObjectClockPiece, o.target->x, o.target->y + 100.0f, facing, kLayerFront,
                   angle, 1.0f, kMarkerPart);
    }
}

// Pieces falling from the clock, more by difficulty in the last 40 seconds.
void Shower(Object& o) {
    const std::int16_t left = o.Owner().displayNumber;
    int pieces = 0;
    if (left <= 20) {
        pieces = ByDifficulty<int>({0, 10, 20, 40});
    } else if (left <= 40) {
        pieces = ByDifficulty<int>({0, 5, 10, 20});
    }
    o.counters[1] = static_cast<std::int16_t>(pieces);
    for (int i = 0; i < pieces; ++i) {
        const float angle = DrawF(360);
        const float speed = DrawF(20) * 0.1f + 3.0f;
        Spawn(o, kObjectClockPiece, o.x, o.y + 255.0f, o.facing, kLayerFront, angle, speed,
              kShowerPart);
    }
}

bool FrameBegun(const Object& o, std::int16_t part, std::int16_t frame) {
    return o.part == part && o.frame == frame && o.frameTimer == 0;
}

bool ClockPart(Object& o) {
    const bool running = o.part >= kFirstLoopPart && o.part <= kResting;
    if (running) {
        RunningFrame(o);
        if (TimeUp(o)) return true;
        return LoopPart(o);
    }
    return o.part == kForming && Forming(o);
}

void UpdateClock(Object& o) {
    if (ClockPart(o)) return;
    Move(o);
    if (StepOrDie(o)) return;
    if (Entered(o, kHovering)) MarkTheSpot(o);
    if (FrameBegun(o, kStriking, 1)) {
        o.PlayCharacterSound(kOwnSoundStrike);
        RingOfSparks(o, 20, 18, 17.5f);
    }
    if (FrameBegun(o, kStriking, 2)) Shower(o);
}

constexpr Object::Entry kCardClockObjectsEntries[] = {
    {kObjectCardClock, kObjectCardClock, EnterClock, UpdateClock},
};

}  // namespace card_clock_objects
}  // namespace

namespace pennoc {

std::span<const PennocObject::Entry> CardClockObjects() {
    return card_clock_objects::kCardClockObjectsEntries;
}

}  // namespace pennoc
