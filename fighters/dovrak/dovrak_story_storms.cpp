// Dovrak's story storms: the chain volleys 710 (more chains with the difficulty) and the
// orb storm 740/741, a leap to the stage centre that then hovers there resting, gathering
// orbs and firing them.
#include <algorithm>
#include <array>

#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/dovrak/dovrak_attack_steps.h"
#include "fighters/dovrak/dovrak_story.h"

namespace {

using namespace dovrak;
using fighter_kit::ByDifficulty;
using fighter_kit::Spawn;
using fighter_kit::StoryCpuDifficulty;

constexpr std::int16_t kObjectStoryChain = 900;
constexpr std::int16_t kObjectStoryOrb = 903;
constexpr float kStageCentre = 640.0f;

// 710 ---------------------------------------------------------------------------------------
constexpr std::int32_t kVolleyEvery = 15;
// The multiples of 15 below 120 give up to eight volley ticks, more than any difficulty uses; the
// cap in StormVolley ends the firing and the later ticks pass without a shot.
constexpr std::int32_t kVolleyTicks = 120;
constexpr std::int32_t kRestTicks = 60;

float& Volleys(Dovrak& t) {
    return t.actionParam();
}

void EnterChainVolleys(Dovrak& t) {
    t.hitResult = 1;
    t.StopMotion();
    Volleys(t) = 0.0f;
    Aim(t) = 0.0f;
}

// One volley: a link at the difficulty's angle, and the base with the first one.
void StormVolley(Dovrak& t) {
    const int n = static_cast<int>(Volleys(t));
    const int difficulty = StoryCpuDifficulty();
    constexpr std::array<int, 4> kVolleys = {1, 2, 3, 4};
    if (n >= kVolleys[static_cast<std::size_t>(difficulty)]) return;
    const float a = Aim(t);
    // With an aim of 10, difficulty 1 sends links at -35 and 55, either side of the aim.
    // Difficulty 2 sends them at 10, 130 and 250, and difficulty 3 at 10, 100, 190 and 280, so
    // both go right round.
    const float link = difficulty == 0   ? a
                       : difficulty == 1 ? a - 45.0f + 90.0f * n
                       : difficulty == 2 ? a + 120.0f * n
                                         : a + 90.0f * n;
    const float x = t.x + 20.0f * t.facing;
    const float y = t.y + 100.0f;
    Spawn(t, kObjectStoryChain, x, y, kLayerFront, {link, 0.0f, 1.0f, 0.0f});
    if (n == 0) {
        Spawn(t, kObjectStoryChain, x, y, kLayerFront,
              {difficulty == 2 ? 0.0f : a, 0.0f, 0.0f, 0.0f});
    }
    t.PlayCharacterSound(16);
    Volleys(t) += 1.0f;
}

void UpdateChainVolleys(Dovrak& t) {
    if (t.part == 1) {
        if (t.partTicks >= kVolleyTicks) {
            t.NextPart();
            return;
        }
        if (t.partTicks % kVolleyEvery == 0) StormVolley(t);
    } else if (t.part == 2 && t.partTicks >= kRestTicks) {
        t.NextPart();
        return;
    }
    if (StepEnds(t, kStoryStand)) return;
    if (PartStarted(t, 1)) {
        // Minus the angle along the facing: an opponent 100 ahead and 100 above gives -45. It is
        // read once as part 1 starts, so the part's volleys share it even when the opponent moves.
        // On the two lower difficulties an opponent behind and above, at -135, is held to -90.
        const float aim = -Atan2Deg(t.target->y - t.y, t.facing * (t.target->x - t.x));
        Aim(t) = StoryCpuDifficulty() <= 1 ? std::clamp(aim, -90.0f, 90.0f) : aim;
    }
}

// 740 and 741 -------------------------------------------------------------------------------
// Parts 1-3 fall and land into part 4; true when it landed (the frame ends).
bool StormFallLands(Dovrak& t) {
    if (t.part < 1 || t.part > 3) return false;
    t.vy -= t.gravity;
    if (!t.IsLanding()) return false;
    t.GotoPart(4);
    fighter_kit::PutOnFloor(t);
    t.StopMotion();
    return true;
}

void UpdateLeap(Dovrak& t) {
    if (StormFallLands(t)) return;
    if (t.part == 1 && t.vy < 4.0f) t.NextPart();
    if (t.StepAnimation()) {
        t.SetAction(kStoryOrbStorm);
        t.facing = -1;
        return;
    }
    if (PartStarted(t, 1)) {
        // vx runs along the facing, so the factor turns the world distance into a forward speed:
        // at x 940 with facing -1 it is -1 * -300 / 30 = 10, which covers the gap in 30 frames.
        t.vx = t.facing * (kStageCentre - t.x) / 30.0f;
        t.vy = 15.0f;
        t.gravity = 1.0f;
        DeclareStoryCard(t);
    }
}

constexpr float kStormOrbHeight = 230.0f;

std::int16_t& Phase(Dovrak& t) {
    return t.actionCounters[0];
}
// Frames spent in the current phase. Gather and FireStorm take 0 as the phase's first frame, so
// every phase change must reset it.
std::int16_t& Count(Dovrak& t) {
    return t.actionCounters[1];
}

void Gather(Dovrak& t) {
    const float y = t.y + kStormOrbHeight;
    if (Count(t) == 0) {
        t.PlayCharacterSound(61);
        Spawn(t, kObjectStoryOrb, t.x, y, kLayerFront, {0.0f, 0.0f, 7.0f});
    }
    if (t.partTicks % 6 == 0) {
        // Headings count downward, hence the minus signs: 90 puts the orb straight below the
        // gathering point. The object receives the same heading and distance that placed it.
        const float d = static_cast<float>(RandomInt(360));
        const float r = static_cast<float>(RandomInt(600)) + 100.0f;
        Spawn(t, kObjectStoryOrb, t.x + t.facing * CosDeg(-d) * r, y + SinDeg(-d) * r, kLayerFront,
              {d, r, 5.0f});
    }
    if (Count(t) == 0) {
        const float b = static_cast<float>(RandomInt(360));
        const int n = ByDifficulty<int>({6, 8, 10, 12});
        for (int k = 0; k < n; ++k) {
            Spawn(t, kObjectStoryOrb, t.x, y, kLayerFront,
                  {b + static_cast<float>(k * 360 / n), 0.0f, 0.0f});
        }
    }
}

void FireStorm(Dovrak& t) {
    if (Count(t) != 0) return;
    const float y = t.y + kStormOrbHeight;
    ShakeCamera(10.0f);
    t.PlayCharacterSound(62);
    for (int i = 0; i < 3; ++i) Spawn(t, kObjectStoryOrb, t.x, y, kLayerFront, {0.0f, 0.0f, 6.0f});
    const int m = ByDifficulty<int>({8, 12, 20, 30});
    const float least = StoryCpuDifficulty() == 3 ? 2.0f : 3.0f;
    for (int i = 0; i < m; ++i) {
        const float heading = static_cast<float>(RandomInt(360));
        const float speed = static_cast<float>(RandomInt(40)) * 0.1f + least;
        Spawn(t, kObjectStoryOrb, t.x, y, kLayerFront, {heading, speed, 3.0f});
    }
}

// Rest 60, gather 90, fire 30; a phase change takes effect in the same frame.
void StormCycle(Dovrak& t) {
    // The tests stand in phase order without else, so the frame that ends the rest already gathers
    // and the one that ends the gathering already fires. The return to rest waits for the next
    // frame, which makes a round 60 + 90 + 30 + 1 = 181 frames.
    if (Phase(t) == 0) {
        if (Count(t) >= 60) {
            Count(t) = 0;
            Phase(t) = 1;
        } else {
            ++Count(t);
        }
    }
    if (Phase(t) == 1) {
        Gather(t);
        if (Count(t) >= 90) {
            Count(t) = 0;
            Phase(t) = 2;
        } else {
            ++Count(t);
        }
    }
    if (Phase(t) == 2) {
        FireStorm(t);
        if (Count(t) >= 30) {
            Count(t) = 0;
            Phase(t) = 0;
        } else {
            ++Count(t);
        }
    }
}

void UpdateOrbStorm(Dovrak& t) {
    if (StormFallLands(t)) return;
    if (t.part == 1 || t.part == 2) {
        // StormFallLands has already taken gravity once this frame, so vy loses 0.6 in all and the
        // climb from 15 ends after about 25 frames. The floor of 0 then cancels the fall each
        // frame and keeps the hover up; part 3 has no such floor and drops.
        t.vy = std::max(0.0f, t.vy - t.gravity);
        // Recomputed from the remaining gap, so the drift eases out: 100 away moves 5, then 4.75.
        t.vx = t.facing * (kStageCentre - t.x) / 20.0f;
    }
    if (t.part == 2) StormCycle(t);
    if (t.StepAnimation()) {
        t.SetAction(kStoryOrbStorm);
        t.FaceOpponent();
        return;
    }
    if (PartStarted(t, 1)) {
        t.vx = 0.0f;
        t.vy = 15.0f;
        t.gravity = 0.3f;
    }
}

constexpr Dovrak::Entry kStoryStormEntries[] = {
    {kStoryChains, kStoryChains, EnterChainVolleys, UpdateChainVolleys},
    {kStoryLeap, kStoryLeap, EnterStoryStill, UpdateLeap},
    {kStoryOrbStorm, kStoryOrbStorm, nullptr, UpdateOrbStorm},
};

}  // namespace

namespace dovrak {

std::span<const Dovrak::Entry> StoryStormActions() {
    return kStoryStormEntries;
}

}  // namespace dovrak
