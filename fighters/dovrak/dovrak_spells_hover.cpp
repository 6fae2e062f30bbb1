// The spells that rise and call from above: the pillar 600 and the rain of pillars 603 hover
// over the floor; the beam 601 and the piercing shot 604 fire from the hand; the chain 607
// fires four volleys of chains; the drain 608 starts the 600-frame life drain; the shard fan
// 609 charges at the hand and rushes in.
#include <initializer_list>

#include "battle/object/actions/object_program_kit.h"
#include "battle/object/frame_point_position.h"
#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/dovrak/dovrak_attack_steps.h"
#include "fighters/dovrak/dovrak_ids.h"
#include "fighters/dovrak/dovrak_spell_steps.h"

namespace {

using namespace dovrak;
using fighter_kit::PutOnFloor;
using fighter_kit::Spawn;

// 600 and 603: the hover ------------------------------------------------------------------
constexpr float kHoverSettled = 1.0f;
// The remaining distance loses 5 percent a tick, which makes the rise quick at first and slow near
// the top.
constexpr float kHoverEase = 0.95f;
constexpr std::int16_t kHoverLanding = 6;

// The distance still to climb, kept in the action's parameter. UpdateChains uses the same slot for
// its volley count, which works because each spell's set-up writes it anew.
float& HoverLeft(Dovrak& t) {
    return t.actionParam();
}

// Starting with the full height left puts the first hover position exactly on the floor, so there
// is no jump. The 1 counts as contact already made: the objects do the hitting, not the fighter's
// body.
void EnterHover(Dovrak& t, float height) {
    EnterSpell(t, 1);
    HoverLeft(t) = height;
}
void EnterPillar(Dovrak& t) {
    EnterHover(t, 240.0f);
}
void EnterPillarRain(Dovrak& t) {
    EnterHover(t, 320.0f);
}

// Parts 1-3 hold the fighter rising to `height` over the floor; parts 4 and 5 fall and land
// into part 6. False when the frame ended.
bool Hover(Dovrak& t, float height) {
    if (t.part >= 1 && t.part <= 3) {
        // y is written directly, not through vy. For 240 the height above the floor goes 0, 12,
        // 23.4 and on; once 1 or less is left it snaps to 0 and the fighter stays at exactly 240.
        t.y = t.GetFloorHeight() + height - HoverLeft(t);
        HoverLeft(t) *= kHoverEase;
        if (HoverLeft(t) <= kHoverSettled) HoverLeft(t) = 0.0f;
    } else if (t.part == 4 || t.part == 5) {
        if (fighter_kit::FallAndLand(t, kHoverLanding)) return false;
    } else if (t.part == kHoverLanding) {
        if (t.FollowFloor()) return false;
    }
    return true;
}

void UpdatePillar(Dovrak& t) {
    Backdrop(t);
    // Stands before StepEnds because SpellStarts is true only until the first animation step.
    if (SpellStarts(t)) Declare(t, 0.0f, 200.0f);
    if (!Hover(t, 240.0f)) return;
    // Part 3 holds the fighter up for 60 ticks while the pillar stands. Gravity is set on leaving
    // it, since parts 4 and 5 fall by velocity again.
    if (t.part == 3 && t.partTicks > 60) {
        t.NextPart();
        t.gravity = 0.4f;
    }
    if (StepEnds(t, kStand)) return;
    // The hover sets the height itself, so leftover vertical speed must not work against it.
    if (PartStarted(t, 1)) t.vy = 0.0f;
    if (PartStarted(t, 2)) {
        Spawn(t, kObjectPillar, t.x, t.GetFloorHeight(), kLayerFront, {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(50);
    }
}

constexpr std::int32_t kRainEvery = 7;
constexpr std::int32_t kRainTicks = 120;

void UpdatePillarRain(Dovrak& t) {
    Backdrop(t);
    if (!Hover(t, 320.0f)) return;
    if (t.part == 2) {
        if (t.partTicks % kRainEvery == 0) {
            // The drawn offsets spread the small pillars from 399 behind to 400 ahead on the x
            // axis, and from 49 below the floor to 50 above it.
            const float x = t.x + 400.0f - static_cast<float>(RandomInt(800));
            const float y = t.GetFloorHeight() + 50.0f - static_cast<float>(RandomInt(100));
            Spawn(t, kObjectRisingPillar, x, y, kLayerFront, {0.0f, 0.0f, 6.0f});
        }
        if (t.partTicks >= kRainTicks) t.NextPart();
    }
    // A pause of 24 ticks after the last pillar before the fall. The main pillar has already begun
    // to close, as it watches for the end of part 2.
    if (t.part == 3 && t.partTicks >= 24) {
        t.NextPart();
        t.gravity = 0.4f;
    }
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) Declare(t, 0.0f, 200.0f);
    if (PartStarted(t, 1)) {
        t.vy = 0.0f;
        const float floor = t.GetFloorHeight();
        // Three objects make up the main pillar: the pillar itself in part 0, the layer that grows
        // with it in part 4, and the effect 200 above the fighter in part 5.
        Spawn(t, kObjectRisingPillar, t.x, floor, kLayerFront, {0.0f, 0.0f, 0.0f});
        Spawn(t, kObjectRisingPillar, t.x, floor, kLayerFront, {0.0f, 0.0f, 4.0f});
        Spawn(t, kObjectRisingPillar, t.x, t.y + 200.0f, kLayerFront, {0.0f, 0.0f, 5.0f});
        t.PlayCharacterSound(51);
    }
}

// 601 and 604: fired from the hand at frame 12 of any part --------------------------------
void EnterHandShot(Dovrak& t) {
    EnterSpell(t, 1);
}

// Shared by 601 and 604, which differ in object, speed and the list of parts. One object is
// spawned for each part in the list, all at the same point before the hand.
void UpdateHandShot(Dovrak& t, std::int16_t object, float speed,
                    std::initializer_list<float> parts) {
    if (t.FollowFloor()) return;
    Backdrop(t);
    if (SpellStarts(t)) {
        Declare(t, -14.0f, 190.0f);
        t.PlayCharacterSound(52);
        // Part 0 of the same object is the glow on the hand. It needs no clean-up here, as it
        // removes itself when the owner leaves the spell.
        Spawn(t, object, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
    }
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 12)) {
        for (float part : parts) {
            Spawn(t, object, t.x + 100.0f * t.facing, t.y + 160.0f, kLayerFront,
                  {0.0f, speed, part});
        }
        t.PlayCharacterSound(53);
    }
}
void UpdateBeam(Dovrak& t) {
    // Part 2 is the beam and part 4 its flash. Only part 2 makes use of the speed.
    UpdateHandShot(t, kObjectBeam, 60.0f, {2.0f, 4.0f});
}
void UpdatePiercingShot(Dovrak& t) {
    UpdateHandShot(t, kObjectPiercingShot, 100.0f, {2.0f, 4.0f, 5.0f});
}

// 607: four volleys of chains -------------------------------------------------------------
constexpr int kChainVolleys = 4;
constexpr std::int32_t kChainEvery = 15;
constexpr std::int32_t kChainTicks = 120;

float& VolleyCount(Dovrak& t) {
    return t.actionParam();
}

void EnterChains(Dovrak& t) {
    EnterSpell(t, 1);
    VolleyCount(t) = 0.0f;
    Aim(t) = 0.0f;
}

void UpdateChains(Dovrak& t) {
    Backdrop(t);
    if (t.part == 1 && t.partTicks >= kChainTicks) t.NextPart();
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 3)) Declare(t, 0.0f, 100.0f);
    if (PartStarted(t, 1)) {
        // Multiplying by facing mirrors the angle, so it is measured from straight ahead on either
        // side. The minus makes upward angles negative: an opponent 100 ahead and 100 above gives
        // -45.
        Aim(t) = -Atan2Deg(t.target->y - t.y, t.facing * (t.target->x - t.x));
    }
    // Comes after the block that sets Aim, so the first volley already uses it. Volleys are 15
    // ticks apart and stop at four, well before part 1 ends at 120.
    if (t.part == 1 && t.partTicks % kChainEvery == 0 && VolleyCount(t) < kChainVolleys) {
        const float x = t.x + 20.0f * t.facing;
        const float y = t.y + 100.0f;
        Spawn(t, kObjectSpellChain, x, y, kLayerFront,
              {VolleyCount(t) * 90.0f + Aim(t), 0.0f, 1.0f, 0.0f});
        // The first volley alone sends a second chain along the same line, with p2 at 0 instead of
        // 1.
        if (VolleyCount(t) == 0.0f) {
            Spawn(t, kObjectSpellChain, x, y, kLayerFront, {Aim(t), 0.0f, 0.0f, 0.0f});
        }
        t.PlayCharacterSound(16);
        VolleyCount(t) += 1.0f;
    }
}

// 608: the drain ------------------------------------------------------------------------
void EnterDrain(Dovrak& t) {
    EnterSpell(t, 1);
}

void UpdateDrain(Dovrak& t) {
    if (t.FollowFloor()) return;
    Backdrop(t);
    if (StepEnds(t, kStand)) return;
    if (AtFrame(t, 3)) Declare(t, -5.0f, 112.0f);
    if (AtFrame(t, 4)) {
        Spawn(t, kObjectDrainAura, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(63);
    }
    // Held full for as long as the spell lasts; it counts down once the spell is over.
    if (t.frame >= 4) t.drainTimer = Dovrak::kDrainFrames;
}

// 609: the shard fan ---------------------------------------------------------------------
constexpr int kShards = 20;
constexpr std::int16_t kFanCharge = 59;

void EnterShardFan(Dovrak& t) {
    // Unlike the other spells here this one starts without contact and with one hit, because the
    // fighter's own rush can strike.
    EnterSpell(t, 0);
    t.hitsLeft = 1;
}

void UpdateShardFan(Dovrak& t) {
    if (t.FollowFloor()) return;
    if (t.part <= 1) Backdrop(t);
    // The charge lasts 60 updates: the counter has to pass 59.
    if (t.part == 1 && ++t.actionCounter() > kFanCharge) t.NextPart();
    if (t.part == 2) fighter_kit::BrakeForward(t, 1.0f);
    if (StepEnds(t, kStand)) return;
    if (FrameStarted(t, 0, 6)) fighter_kit::DeclareAtHand(t);
    if (PartStarted(t, 1)) {
        t.PlayCharacterSound(64);
        const WorldPoint hand = FramePointPosition(t, kEffectPoint);
        Spawn(t, kObjectShardFan, hand.x, hand.y, kLayerBack, {0.0f, 0.0f, 1.0f});
    }
    // The rush comes in two pushes, 40 on frame 1 and 20 on frame 2. BrakeForward slows it between
    // and after them.
    if (FrameStarted(t, 2, 1)) t.vx = 40.0f;
    if (FrameStarted(t, 2, 2)) {
        ShakeCamera(3.0f);
        t.vx = 20.0f;
        Spawn(t, kObjectShardFan, t.x, t.y, kLayerFront, {0.0f, 0.0f, 0.0f});
        t.PlayCharacterSound(65);
        for (int i = 0; i < kShards; ++i) {
            // One shard for every 18 degrees plus 0 to 9 at random, so they cover the circle
            // unevenly but without clumps: the first lies at 0 to 9, the last at 342 to 351.
            // Speeds run from 18 to 21.9.
            const float angle = static_cast<float>(i * 18) + static_cast<float>(RandomInt(10));
            const float speed = static_cast<float>(RandomInt(40)) * 0.1f + 18.0f;
            Spawn(t, kObjectShardFan, t.x, t.y, object_kit::LayerForAngle(angle),
                  {angle, speed, 2.0f});
        }
    }
}

constexpr Dovrak::Entry kSpellsHoverEntries[] = {
    {600, 600, EnterPillar, UpdatePillar},         {601, 601, EnterHandShot, UpdateBeam},
    {603, 603, EnterPillarRain, UpdatePillarRain}, {604, 604, EnterHandShot, UpdatePiercingShot},
    {607, 607, EnterChains, UpdateChains},         {608, 608, EnterDrain, UpdateDrain},
    {609, 609, EnterShardFan, UpdateShardFan},
};

}  // namespace

namespace dovrak {

std::span<const Dovrak::Entry> HoverSpellActions() {
    return kSpellsHoverEntries;
}

}  // namespace dovrak
