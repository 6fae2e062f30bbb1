// Dovrak's story actions: the opening declaration 770 and the fading barrage 730/731 that
// reappears on the opponent in a ring of bullets.
#include "battle/character/story_phase.h"
#include "battle/object/actions/object_program_kit.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/dovrak/dovrak_attack_steps.h"
#include "fighters/dovrak/dovrak_story.h"

namespace {

using namespace dovrak;
using fighter_kit::ByDifficulty;
using fighter_kit::Spawn;
using fighter_kit::StoryCpuDifficulty;

// Runs the story declaration and the two barrages as steps over the fighter's part number. A
// barrage scatters bullets while the fighter fades, waits unmoving, jumps to the opponent's
// position with a ring of bullets, then bursts and lets the animation finish. The bullets are
// objects 902 that fly on by themselves; the third number of their parameters picks their
// behaviour. The functions outside the anonymous namespace hold the still entry and the
// declaration that a story card makes once.
constexpr int kDeclarationBackdrop = 2;
constexpr std::int16_t kStoryFall = 704;
constexpr std::int16_t kObjectStoryBullet = 902;

// 770 ---------------------------------------------------------------------------------------
void UpdateDeclaration(Dovrak& t) {
    if (StepEnds(t, kStoryStand)) return;
    if (FrameStarted(t, 0, 7)) DeclareStoryCard(t);
}

// 730 and 731 -------------------------------------------------------------------------------
constexpr std::int32_t kBarrageTicks = 60;
// Bullets run to tick 60 and the fade starts at 50, so the two overlap. From alpha 255, 24 steps
// of 10 leave 15; the 25th would leave 5, less than a step, and part 3 begins instead.
constexpr std::int32_t kFadeFrom = 50;
constexpr std::int32_t kFadeStep = 10;
constexpr std::int32_t kArrivesAt = 45;
constexpr std::int32_t kBurstsAt = 85;

void StoryBullet(Dovrak& t, std::uint32_t spread) {
    t.PlayCharacterSound(58);
    const float heading = static_cast<float>(RandomInt(360));
    // Spread 100 gives speeds from 4 to about 14, spread 40 from 4 to about 8. The bullet then
    // gains speed in flight.
    const float speed = static_cast<float>(RandomInt(spread)) * 0.1f + 4.0f;
    Spawn(t, kObjectStoryBullet, t.x + 30.0f * t.facing, t.y + 90.0f, kLayerFront,
          {heading, speed, 0.0f});
}

// The bullets of a barrage tick, more and wider with the difficulty.
void BarrageBullets(Dovrak& t) {
    const std::int32_t tick = t.partTicks;
    switch (StoryCpuDifficulty()) {
        case 3:
            if (tick % 3 == 0) StoryBullet(t, 100);
            break;
        case 2:
            if (tick % 4 == 0) StoryBullet(t, 80);
            break;
        case 1:
            if (tick % 6 == 0) StoryBullet(t, 60);
            // A second, separate test: on ticks divisible by both 6 and 10, such as 30, two
            // bullets leave together.
            if (tick % 10 == 0) StoryBullet(t, 40);
            break;
        default:
            if (tick % 10 == 0) StoryBullet(t, 40);
            break;
    }
}

// On the opponent: a ring of bullets that fade in.
void Reappear(Dovrak& t) {
    t.x = t.target->x;
    t.y = t.target->y;
    t.PlayCharacterSound(59);
    const int count = ByDifficulty<int>({10, 10, 15, 20});
    for (int i = 0; i < count; ++i) {
        const float h = static_cast<float>(RandomInt(360));
        const float speed = static_cast<float>(RandomInt(12)) + 18.0f;
        // The start lies on a circle of radius 60 around a point 100 above the fighter and depends
        // on the heading: 0 starts 60 behind that point, 90 starts 60 above it.
        Spawn(t, kObjectStoryBullet, t.x + t.facing * 60.0f * CosDeg(180.0f - h),
              t.y + 100.0f + 60.0f * SinDeg(180.0f - h), kLayerFront, {h, speed, 1.0f});
    }
}

// The burst: straight bullets (none at difficulty 0), flashes, a burst and sparks.
void StoryBurst(Dovrak& t) {
    t.PlayCharacterSound(60);
    const float y = t.y + 100.0f;
    const int straight = ByDifficulty<int>({0, 12, 18, 25});
    const std::uint32_t least = StoryCpuDifficulty() == 3 ? 1 : 2;
    for (int i = 0; i < straight; ++i) {
        const float heading = static_cast<float>(RandomInt(360));
        const float speed = static_cast<float>(RandomInt(10) + least);
        Spawn(t, kObjectStoryBullet, t.x, y, kLayerFront, {heading, speed, 5.0f});
    }
    for (int i = 0; i < 3; ++i)
        Spawn(t, kObjectStoryBullet, t.x, y, kLayerFront, {0.0f, 0.0f, 2.0f});
    Spawn(t, kObjectStoryBullet, t.x, y, kLayerFront, {0.0f, 0.0f, 4.0f});
    for (int i = 0; i < 8; ++i) {
        const float heading = static_cast<float>(RandomInt(360));
        const float speed = static_cast<float>(RandomInt(22)) + 8.0f;
        Spawn(t, kObjectStoryBullet, t.x, y, kLayerFront, {heading, speed, 3.0f});
    }
}

void UpdateBarrage(Dovrak& t) {
    if (t.part == 1 || t.part == 2) {
        if (t.partTicks <= kBarrageTicks) BarrageBullets(t);
        if (t.partTicks >= kFadeFrom) {
            const std::int32_t alpha = object_kit::Alpha(t) - kFadeStep;
            if (alpha < kFadeStep) {
                // Alpha returns to 255 with the change of part, or the fade would carry over into
                // the parts that follow.
                t.GotoPart(3);
                object_kit::SetAlpha(t, 255);
                t.StopMotion();
                return;
            }
            object_kit::SetAlpha(t, alpha);
        }
    } else if (t.part == 3) {
        if (t.partTicks == kArrivesAt) Reappear(t);
        if (t.partTicks == kBurstsAt) {
            StoryBurst(t);
            t.GotoPart(4);
            return;
        }
    }
    if (t.StepAnimation()) {
        // Reappear copies the opponent's height too, so the animation can run out in the air; the
        // fall then takes the place of the stand.
        if (t.IsLanding() || t.IsOnGround()) {
            t.SetAction(kStoryStand);
        } else {
            t.SetAction(kStoryFall);
            t.gravity = 0.3f;
        }
        return;
    }
    if (PartStarted(t, 1)) {
        // One table entry serves both ids, so the action tells them apart: 730 climbs steeply, 731
        // goes flatter and faster forward.
        t.vx = t.action == kStoryBarrage ? 12.0f : 20.0f;
        t.vy = t.action == kStoryBarrage ? 18.0f : 12.0f;
    }
}

constexpr Dovrak::Entry kStoryActionEntries[] = {
    {kStoryBarrage, kStoryBarrageLow, EnterStoryStill, UpdateBarrage},
    {kStoryDeclaration, kStoryDeclaration, nullptr, UpdateDeclaration},
};

}  // namespace

namespace dovrak {

void EnterStoryStill(Dovrak& t) {
    t.hitResult = 0;
    t.hitsLeft = 0;
    t.StopMotion();
    t.actionCounters[0] = 0;
    t.actionCounters[1] = 0;
}

// The declaration restores full health and starts the card's timer once: a hit sends the
// story program back to its opening, and declaring again would make the card unbeatable.
void DeclareStoryCard(Dovrak& t) {
    if (t.cardDeclared) {
        // Step 1 is where the patterns' own loops begin; at step 0 the story program would ask for
        // the declaration again.
        t.aiStep() = 1;
        return;
    }
    DeclareStoryPattern(t, kDeclarationBackdrop);
}

std::span<const Dovrak::Entry> StoryActions() {
    return kStoryActionEntries;
}

}  // namespace dovrak
