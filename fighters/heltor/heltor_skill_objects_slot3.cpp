// The objects of the third skill slot, which keep the third skill cooling down while they
// stand: the hand beam 820 (held at the fighter's hand through the lunge, its contact the
// fighter's own), the beam column 821 (it fires a stage-long beam from the edge behind the
// fighter) and the weight column 822 (it drops weights that land with a quake).
#include <algorithm>

#include "battle/stage_services.h"
#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_object.h"
#include "fighters/heltor/heltor_skill_object_steps.h"

namespace {
namespace heltor_skill_objects_slot3 {

using namespace heltor;
using namespace object_kit;

constexpr std::int16_t kObjectHandBeam = 820;
constexpr std::int16_t kObjectBeamColumn = 821;
constexpr std::int16_t kObjectWeightColumn = 822;

// Takes the owner's facing and stands at its hand.
void HoldAtOwnersHand(HeltorObject& o) {
    o.facing = o.Owner().facing;
    FollowPoint(o, o.Owner(), o.facing);
}

// --- 820: opening (0), held (1), released (2), vanishing (3); 4-7 the same for C.

std::int32_t HandBeamCooldown(const HeltorObject& o) {
    const int level = OwnerSkillLevel(o, 2);
    return level == 0 ? 480 : (14 - level) * 30;
}

void EnterHandBeam(HeltorObject& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.skillSlot = 2;
    // Parts 0 and 4 are the openings of the two variants, and only they need this set-up.
    if (o.part == 0 || o.part == 4) {
        o.JoinObjectList(&o.Owner());
        o.hitsLeft = 1;
        EnterColumnAtOwnPoint(o);
    }
}

void UpdateHandBeam(HeltorObject& o) {
    const std::int32_t n = HandBeamCooldown(o);
    const bool held = OwnerIn(o, 540, 544);
    // The two variants lie four parts apart, so the remainder gives the stage for both: part 5 is
    // handled as held, just like part 1. Jumps are written relative to o.part for the same reason:
    // from 4, adding 3 leads to 7, the vanishing part of the same variant.
    switch (o.part % 4) {
        case 0:
            if (!held) {
                o.GotoPart(static_cast<std::int16_t>(o.part + 3));
                // The column may be only partly shown when the owner leaves the move, so it is
                // made whole before the vanishing part fades it.
                ShowWhole(o);
                return;
            }
            HoldAtOwnersHand(o);
            if (OwnerCued(o)) {
                ShowWhole(o);
                o.NextPart();
                return;
            }
            ColumnAppear(o);
            // The cooldown is written again on each frame spent here, so it cannot run down while
            // the beam stands. The standing parts use n + 30 as the second value and the vanishing
            // part uses n.
            WriteThirdCooldown(o, n, n + 30);
            break;
        case 1:
            if (!held) {
                o.GotoPart(static_cast<std::int16_t>(o.part + 2));
                return;
            }
            HoldAtOwnersHand(o);
            WriteThirdCooldown(o, n, n + 30);
            break;
        case 2:
            if (!held) {
                o.NextPart();
                return;
            }
            HoldAtOwnersHand(o);
            // The released beam ends when the owner reaches part 2 of its move, or earlier if it
            // leaves 540 to 544.
            if (o.Owner().part >= 2) {
                o.NextPart();
                return;
            }
            WriteThirdCooldown(o, n, n + 30);
            break;
        default:
            ColumnVanish(o);
            // Once the fade is complete the cooldown is no longer written, which leaves it free to
            // run from its last value.
            if (FadeOut(o, 10)) return;
            WriteThirdCooldown(o, n, n);
            break;
    }
    StepOrDie(o);
}

// --- 821: the beam (0), its glow (1), streaks (2); the column rising (3), standing (4),
// holding (5) and vanishing (6).

constexpr std::int16_t kColumnVanishPart = 6;
constexpr float kStageWidth = 1280.0f;
constexpr float kBeamTextureHeight = 128.0f;

// Gives 390 at level 0 and 30 less for each level, so 270 at level 4.
std::int32_t BeamColumnCooldown(const HeltorObject& o) {
    return (13 - OwnerSkillLevel(o, 6)) * 30;
}

void EnterBeamColumn(HeltorObject& o) {
    EnsureParams(o, 3);
    GotoStartPart(o);
    o.skillSlot = 6;
    switch (o.part) {
        case 3:
            EnterColumnAtOwnPoint(o);
            break;
        case 0:
            o.scaleY = 0.05f;
            // The glow is a child so that it can copy the beam's place, thickness and alpha each
            // frame.
            SpawnChildFrom(o, kObjectBeamColumn, o.x, o.y, kLayerFront, {0.0f, 0.0f, 1.0f});
            o.scaleX = 2.0f;
            break;
        case 1:
            o.scaleY = 0.05f;
            o.scaleX = 16.0f;
            break;
        case 2:
            o.rotationZ = DrawF(360);
            SetScale(o, DrawF(75) * 0.01f + 0.75f);
            o.vx = 25.0f;
            break;
        default:
            break;
    }
}

// The column's owner was struck: it vanishes. True then.
bool ColumnStruck(HeltorObject& o) {
    if (!o.CheckOwnerHit(0, 0, 0)) return false;
    o.GotoPart(kColumnVanishPart);
    ShowWhole(o);
    return true;
}

// False when the frame stops.
bool RunBeamColumn(HeltorObject& o) {
    const std::int32_t n = BeamColumnCooldown(o);
    switch (o.part) {
        case 3:
            if (ColumnStruck(o)) return false;
            ColumnAppear(o);
            break;
        case 4:
            ShowWhole(o);
            if (ColumnStruck(o)) return false;
            break;
        case 5:
            if (ColumnStruck(o)) return false;
            // The beam, spawned as this part begins, opens for about 30 ticks and fires for up to
            // 70, so the column outlasts the firing by about 20.
            if (o.partTicks >= 120) {
                o.NextPart();
                return false;
            }
            break;
        default:
            ColumnVanish(o);
            WriteThirdCooldown(o, n, n);
            return !FadeOut(o, 10);
    }
    WriteThirdCooldown(o, n, n);
    return true;
}

constexpr std::int8_t kBeamHits[5] = {3, 3, 4, 5, 6};

// The beam opens (phase 0), fires along the whole stage (1) and closes (2).
bool RunBeam(HeltorObject& o) {
    // This is the left edge of the sprite rectangle that UpdateBeamColumn sets, so the texture
    // slides along the beam by 30 a tick.
    o.values[0] -= 30.0f;
    // The owner's hit is checked once per frame and kept, since both the opening and the firing
    // phase need the answer.
    const bool struck = o.CheckOwnerHit(0, 0, 0);
    if (o.counters[0] == 0) {
        o.scaleY += 0.03f;
        if (o.partTicks >= 30) {
            o.hitsLeft = kBeamHits[OwnerSkillLevel(o, 6)];
            o.counters[0] = 1;
            o.partTicks = 0;
        }
        // This must come after the change to phase 1. If the owner is struck on the very tick the
        // beam opens, it overrides the new phase and takes back the hits just given.
        if (struck) {
            o.counters[0] = 2;
            o.hitsLeft = 0;
        }
    } else if (o.counters[0] == 1) {
        o.SetExtraAttackBox(0, static_cast<std::int32_t>(50.0f * o.scaleY),
                            static_cast<std::int32_t>(kStageWidth),
                            static_cast<std::int32_t>(-50.0f * o.scaleY), 0, 0, 0);
        // Each tick closes 30% of the gap to a thickness of 2.0: from 1.0 it goes to 1.3, then
        // 1.51. The attack box above uses the same scale, up to 100 to either side of the beam's
        // line.
        o.scaleY += (2.0f - o.scaleY) * 0.3f;
        o.CheckGrazed(0);
        ReArmEvery(o, 12, o.counters[1]);
        if (struck) {
            o.counters[0] = 2;
            o.hitsLeft = 0;
        }
        if (o.hitsLeft == 0 || o.partTicks >= 70) o.counters[0] = 2;
        if (o.partTicks % 2 == 0) {
            const float x = o.x + DrawF(1280);
            SpawnFrom(o, kObjectBeamColumn, x, 20.0f - DrawF(40), kLayerFront, {0.0f, 0.0f, 2.0f});
        }
    } else {
        o.scaleY *= 0.98f;
        if (FadeOut(o, 10)) return false;
    }
    const Heltor& owner = o.Owner();
    // The beam follows a quarter of the vertical part of the owner's drift: a drift of 8 at 90
    // degrees moves it by 2 a tick.
    if (owner.driftSpeed != 0.0f) o.y += 0.25f * SinDeg(owner.driftAngle) * owner.driftSpeed;
    return true;
}

bool RunBeamPiece(HeltorObject& o) {
    switch (o.part) {
        case 0:
            return RunBeam(o);
        case 1: {
            const HeltorObject* parent = o.parent;
            if (!parent) {
                Die(o);
                return false;
            }
            o.x = parent->x;
            o.y = parent->y;
            o.scaleY = parent->scaleY;
            // Copying the alpha makes the glow fade in step with the closing beam, so it needs no
            // fade of its own.
            SetAlpha(o, Alpha(*parent));
            return true;
        }
        case 2:
            SetScale(o, o.scaleX + 0.0005f);
            if (FadeOut(o, 4)) return false;
            o.vx *= 0.995f;
            Move(o);
            return true;
        default:
            return RunBeamColumn(o);
    }
}

void UpdateBeamColumn(HeltorObject& o) {
    if (!RunBeamPiece(o) || !o.alive) return;
    // The part test below must follow this step, since it looks for part 5 having just been
    // entered, which happens once per column and so fires a single beam.
    if (o.StepAnimation()) Die(o);  // marks the end; the tail still runs
    if (o.part == 0) o.SetSpriteRect(o.values[0], 0.0f, kStageWidth, kBeamTextureHeight);
    if (PartJustBegun(o, 5)) {
        o.Owner().PlayCharacterSound(42);
        // The x works out as the edge behind the fighter: 0 when facing right and 1280 when facing
        // left. The beam starts 100 above the column's own y.
        SpawnFrom(o, kObjectBeamColumn, 640.0f - 640.0f * o.facing, o.y + 100.0f, kLayerFront,
                  {0.0f, 0.0f, 0.0f});
    }
}

// --- 822: the column opening (0), raising (1), lingering (2), vanishing (3); the weight
// (4) and its debris (5).

constexpr std::int16_t kWeightVanishPart = 3;
constexpr std::int16_t kWeightPart = 4;

// Gives 330 at level 0 and 30 less for each level, so 210 at level 4.
std::int32_t WeightColumnCooldown(const HeltorObject& o) {
    return (11 - OwnerSkillLevel(o, 10)) * 30;
}

// The main weight's companions, by level: (along the facing, facing back).
struct Companion {
    // Distance from the main weight along its facing; negative values lie behind it.
    float ahead;
    bool back;
    // Lowest skill level at which this companion falls. Levels 0 and 1 have one companion, 2 and 3
    // have three, and 4 has all five.
    int fromLevel;
};
constexpr Companion kCompanions[] = {
    {-200.0f, true, 0}, {75.0f, false, 2},  {-275.0f, true, 2},
    {150.0f, false, 4}, {-350.0f, true, 4},
};

void EnterWeightColumn(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    o.skillSlot = 10;
    if (o.part == 0) {
        EnterColumnAtOwnPoint(o);
    } else if (o.part == kWeightPart) {
        o.gravity = 0.5f;
        o.hitsLeft = 1;
        // The weight starts with a fast fall already, and gravity adds 0.5 a tick to it.
        o.vy = -45.0f;
        o.castsShadow = true;
        o.shadowOffset = -6.0f;
        // Only the main weight, marked by 1 in the fourth param, goes on to spawn companions. They
        // are given 0 there, which stops them from spawning more in turn.
        if (o.params[3] != 1.0f) return;
        const int level = OwnerSkillLevel(o, 10);
        for (const Companion& c : kCompanions) {
            if (level < c.fromLevel) continue;
            const std::int8_t facing = static_cast<std::int8_t>(c.back ? -o.facing : o.facing);
            HeltorObject* weight =
                SpawnChildFrom(o, kObjectWeightColumn, o.x + c.ahead * o.facing, o.y, kLayerFront,
                               {0.0f, 0.0f, 4.0f, 0.0f}, facing);
            // A spawn may yield nothing, so the pointer is tested before the companion joins the
            // main weight's object list.
            if (weight) weight->JoinObjectList(&o);
        }
    } else if (o.part == 5) {
        o.rotationZ = DrawF(360);
        o.values[0] = DrawF(11) - 5.0f;
        SetScale(o, DrawF(75) * 0.01f + 0.75f);
    }
}

constexpr float kColumnGrowth[5] = {1.0f, 1.0f, 2.0f, 2.0f, 3.0f};

bool RunWeight(HeltorObject& o) {
    o.vy -= o.gravity;
    o.CheckGrazed(0);
    o.CheckBulletClash(0);
    if (o.counters[0] == 0) {
        const float floor = FloorUnder(o);
        // The second param is how far the weight sinks into the floor; the spawns here pass 0, so
        // it rests on the floor line. The position is set outright because a fast fall can
        // overshoot in a single tick.
        if (o.y <= floor - o.params[1]) {
            o.Owner().PlayCharacterSound(44);
            // Gravity has to be cleared along with the velocity, because it is subtracted at the
            // top of this function on each frame and would pull the landed weight through the
            // floor.
            o.vx = o.vy = o.gravity = 0.0f;
            o.y = floor - o.params[1];
            o.hitsLeft = 0;
            ShakeCamera(5.0f);
            o.counters[0] = 1;
            for (int i = 0; i < 8; ++i) {
                // Eight pieces 45 degrees apart, each turned by a random amount of up to 20, cover
                // the full circle evenly without looking regular.
                const float angle = 45.0f * static_cast<float>(i) + DrawF(20);
                const float speed = DrawF(30) * 0.1f + 15.0f;
                SpawnFrom(o, kObjectWeightColumn, o.x, o.y, LayerBySineOf(-angle),
                          {angle, speed, 5.0f});
            }
            // Restarts the count so that the weight lies for 30 ticks after landing, however long
            // it fell, before it fades.
            o.partTicks = 0;
        }
    } else if (o.partTicks >= 30 && FadeOut(o, 10)) {
        return false;
    }
    Move(o);
    return true;
}

bool RunWeightPiece(HeltorObject& o) {
    const std::int32_t n = WeightColumnCooldown(o);
    const bool held = OwnerIn(o, 550, 554);
    switch (o.part) {
        case 0:
            if (!held) {
                o.GotoPart(kWeightVanishPart);
                ShowWhole(o);
                return false;
            }
            HoldAtOwnersHand(o);
            if (OwnerCued(o)) {
                ShowWhole(o);
                o.NextPart();
                return false;
            }
            ColumnAppear(o);
            o.values[0] = kColumnGrowth[OwnerSkillLevel(o, 10)];
            WriteThirdCooldown(o, n, n);
            return true;
        case 1:
            if (!held) {
                o.GotoPart(kWeightVanishPart);
                return false;
            }
            HoldAtOwnersHand(o);
            ++o.counters[1];
            WriteThirdCooldown(o, n, n);
            return true;
        case 2:
            WriteThirdCooldown(o, n, n);
            // The lingering column no longer follows the hand. It stands for up to 40 ticks and
            // vanishes sooner if the owner leaves 550 to 554.
            if (!held || o.partTicks >= 40) {
                o.GotoPart(kWeightVanishPart);
                return false;
            }
            ++o.counters[1];
            return true;
        case 3:
            ColumnVanish(o);
            WriteThirdCooldown(o, n, n);
            return !FadeOut(o, 10);
        case kWeightPart:
            return RunWeight(o);
        default:  // debris
            o.params[1] *= 0.98f;
            o.SetVelocityPolar(o.params[0], o.params[1]);
            // The velocity is rebuilt from the params just above, so the vertical part is a steady
            // quarter and the ring of debris looks flat.
            o.vy *= 0.25f;
            SetScale(o, o.scaleX + 0.025f);
            o.rotationZ += o.values[0];
            o.values[0] *= 0.95f;
            if (FadeOut(o, 10)) return false;
            Move(o);
            return true;
    }
}

void UpdateWeightColumn(HeltorObject& o) {
    if (!RunWeightPiece(o) || !o.alive) return;
    if (o.StepAnimation()) Die(o);  // marks the end; the tail still runs
    // The frameTimer test makes this happen on a single tick of frame 1, so a column drops one
    // main weight; the companions come from that weight's own entry.
    if (o.part == 1 && o.frame == 1 && o.frameTimer == 0) {
        o.Owner().PlayCharacterSound(43);
        SpawnFrom(o, kObjectWeightColumn, o.x + 100.0f * o.facing, o.y + 600.0f, kLayerFront,
                  {0.0f, 0.0f, 4.0f, 1.0f});
    }
}

constexpr HeltorObject::Entry kSkillSlot3ObjectEntries[] = {
    {kObjectHandBeam, kObjectHandBeam, EnterHandBeam, UpdateHandBeam},
    {kObjectBeamColumn, kObjectBeamColumn, EnterBeamColumn, UpdateBeamColumn},
    {kObjectWeightColumn, kObjectWeightColumn, EnterWeightColumn, UpdateWeightColumn},
};

}  // namespace heltor_skill_objects_slot3
}  // namespace

namespace heltor {

// The span refers to a constant array with static storage, so the caller may keep it and has
// nothing to release.
std::span<const HeltorObject::Entry> SkillSlot3Objects() {
    return heltor_skill_objects_slot3::kSkillSlot3ObjectEntries;
}

}  // namespace heltor
