// Objects of the wrapping dash 730: the expanding orb 920 with its beam (the spell orb 857's
// beam, a little different), the fading trail 921 of the dash and the scattered shots 922.
#include <algorithm>

#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/tavren/tavren_spell_objects.h"
#include "fighters/tavren/tavren_story_object_kit.h"

using namespace object_kit;

namespace {

using namespace tavren;

constexpr std::int32_t kInsideFramesToStop = 20;
constexpr std::int32_t kLongestFlight = 119;
constexpr float kSlowSpeed = 3.0f;

// 920 orbs: `values`[0] the distance flown, [1] the beam's texture scroll, [2] the radius,
// [3] and [4] where the orb was thrown from.
void EnterBeamOrb(TavrenObject& o) {
    EnterOrbWithBeam(o);
    if (o.part == 0) {
        o.values[3] = o.x;
        o.values[4] = o.y;
    }
}

// The orb flies out; once the target has been inside the circle it has covered for 20
// frames, or after 120 frames, it slows and holds until its beam time, then fades.
void UpdateDashOrb(TavrenObject& o) {
    if (OwnerBeingHit(o)) o.counters[0] = 2;
    Flicker(o);
    if (o.counters[0] == 0) {
        o.values[2] += o.params[1];
        const float dx = o.target ? o.target->x - o.values[3] : 0.0f;
        const float dy = o.target ? o.target->y + 100.0f - o.values[4] : 0.0f;
        if (dx * dx + dy * dy <= o.values[2] * o.values[2]) {
            ++o.counters[1];
            o.params[1] = std::min(o.params[1], kSlowSpeed);
            if (o.counters[1] >= kInsideFramesToStop) {
                o.counters[0] = 1;
                o.partTicks = 0;
            }
        }
        if (o.counters[0] == 0 && o.partTicks > kLongestFlight) {
            o.counters[0] = 1;
            o.params[1] = std::min(o.params[1], kSlowSpeed);
            o.partTicks = 0;
        }
    } else if (o.counters[0] == 1) {
        if (o.partTicks >= static_cast<std::int32_t>(o.Param(3))) o.counters[0] = 2;
    } else {
        ScaleBy(o, 0.92f);
        if (FadeOut(o, 5)) return;
    }
    FlyByParams(o);
    o.values[0] += o.params[1];
}

void UpdateBeamOrb(TavrenObject& o) {
    UpdateOrbWithBeam(o, BeamOrb::kStory, UpdateDashOrb);
}

// 921: the dash's trail, fading out.
void UpdateDashTrail(TavrenObject& o) {
    if (o.part == 0 && FadeOut(o, 10)) return;
    StepOrDie(o);
}

// 922: shots that fly for a while, then slow and fade.
constexpr std::array<std::int16_t, kDifficultyCount> kScatterLife = {20, 40, 60, 80};

void EnterScatterShot(TavrenObject& o) {
    if (o.Param(2) != 0.0f) GotoStartPart(o);
    if (o.part > 3) return;
    o.rotationZ = o.Param(0);
    o.hitsLeft = 1;
    SetScale(o, 0.8f + 0.01f * DrawF(40));
    const std::int16_t life = ByDifficulty(kScatterLife);
    o.counters[1] = static_cast<std::int16_t>(life + Draw(static_cast<std::uint32_t>(life)));
}

void UpdateScatterShot(TavrenObject& o) {
    if (o.part <= 3) {
        FlyByParams(o);
        if (o.counters[0] == 0) {
            if (o.hitsLeft < 1 || o.partTicks >= o.counters[1]) {
                o.hitsLeft = 0;
                o.counters[0] = 1;
                o.params[1] = 1.0f;
            }
        } else if (FadeOut(o, 10)) {
            return;
        }
        Move(o);
        if (Outside(o, -40.0f, 1280.0f, -200.0f, 960.0f)) {
            Die(o);
            return;
        }
    }
    StepOrDie(o);
}

constexpr TavrenObject::Entry kStoryDashObjectsEntries[] = {
    {kObjectBeamOrb, kObjectBeamOrb, EnterBeamOrb, UpdateBeamOrb},
    {kObjectDashTrail, kObjectDashTrail, nullptr, UpdateDashTrail},
    {kObjectScatterShot, kObjectScatterShot, EnterScatterShot, UpdateScatterShot},
};

}  // namespace

namespace tavren {

std::span<const TavrenObject::Entry> StoryDashObjects() {
    return kStoryDashObjectsEntries;
}

}  // namespace tavren
