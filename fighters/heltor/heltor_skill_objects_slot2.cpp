// The darts and the stone of the second skill slot: the turning dart 816 (thrown, it splits
// into a fast dart with a wavy trail that turns once towards the opponent after passing it)
// and the crawling stone 817 (it lands, crawls along the floor and erupts in rocks under an
// opponent ahead of it). The lottery bomb 815 has a file of its own.
#include <algorithm>

#include "engine/core/cos_table.h"
#include "engine/core/random.h"
#include "fighters/heltor/heltor.h"
#include "fighters/heltor/heltor_ids.h"
#include "fighters/heltor/heltor_object.h"
#include "fighters/heltor/heltor_skill_object_steps.h"

namespace {
namespace heltor_skill_objects_slot2 {

using namespace heltor;
using namespace object_kit;

constexpr std::int16_t kObjectTurningDart = 816;
constexpr std::int16_t kObjectCrawlingStone = 817;
constexpr std::int16_t kObjectDartTrail = 992;

// Allows 100 beyond either side of the 0 to 1280 stage. The fast dart does not use this test; it
// has wider limits of its own.
bool OutsideStage(const HeltorObject& o) {
    return o.x > 1380.0f || o.x < -100.0f;
}

// --- 816: the thrown dart (0), the fast dart (1), its trail holder (2), the flash (3), the
// ring (4) and the impact (5).

constexpr std::int16_t kImpactPart = 5;

// The params are angle, speed, starting part and side. The side is decided once, when the thrown
// dart splits, and is read later by TurnOnce and RunTrailHolder.
void EnterTurningDart(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    o.skillSlot = 5;
    switch (o.part) {
        case 0:
            o.hitsLeft = 1;
            break;
        case 1:
            // The trail holder is spawned as a child because it reads the dart's position, angle,
            // side and current part through its parent pointer.
            SpawnChildFrom(o, kObjectTurningDart, o.x, o.y, kLayerFront, {0.0f, 0.0f, 2.0f});
            o.hitsLeft = 1;
            break;
        case 2:
            o.AttachRibbonTrail(kObjectDartTrail, 40.0f, 20, 1, 2);
            // This is the trail's alpha, which RunTrailHolder counts down once the dart has
            // struck.
            o.counters[4] = 255;
            break;
        case 4:
            o.rotationZ = o.params[0];
            o.values[0] = 0.2f;
            break;
        default:
            break;
    }
}

// The thrown dart slows, then splits at tick 20; false when it ended.
bool RunThrownDart(HeltorObject& o) {
    if (o.CheckOwnerHit(0, 1, 4)) {
        Die(o);
        return false;
    }
    o.rotationZ += 16.0f;
    if (OutsideStage(o) || NewCast(o, 525)) {
        Die(o);
        return false;
    }
    DriftWithOwner(o, 1.0f, false);
    // The dart loses a tenth of its speed each tick, so by tick 20 about an eighth is left and it
    // nearly hangs in the air before it splits.
    o.params[1] *= 0.9f;
    o.SetVelocityPolar(o.params[0], o.params[1]);
    if (o.partTicks == 20) {
        // Negative angles point up, so a dart thrown upwards or level gets side 1 and one thrown
        // downwards gets side -1.
        const float side = SinDeg(-o.params[0]) >= 0.0f ? 1.0f : -1.0f;
        // Parts 1, 3 and 4 are the fast dart, the flash and the ring. They share angle 0 and speed
        // 5, so the fast dart flies level whatever the angle of the throw was.
        for (float part : {1.0f, 3.0f, 4.0f}) {
            SpawnFrom(o, kObjectTurningDart, o.x, o.y, kLayerFront, {0.0f, 5.0f, part, side});
        }
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

// Indexed by the owner's level of skill 5, which must lie in 0 to 4.
constexpr std::int32_t kGrazeLimit[5] = {5, 5, 5, 8, 10};

// Once past the opponent it turns up (side 1) or down (side -1) towards it, once.
void TurnOnce(HeltorObject& o) {
    const Character* target = o.Owner().target;
    // An angle of 0 doubles as the mark that the dart has not turned yet. Both turns set it to 90
    // or -90, which shuts this function for the rest of the flight.
    if (!target || o.params[0] != 0.0f) return;
    const bool passed = (o.facing > 0 && target->x < o.x) || (o.facing < 0 && target->x > o.x);
    if (!passed) return;
    const float aim = target->y + 100.0f;
    // Side 1 turns only if the aim point, 100 above the target's y, is above the dart. With the
    // dart at y = 200 and the target at 150 the aim is 250, so it turns up. Otherwise nothing is
    // marked, and the test is repeated each frame, so a target that moves later can still set it
    // off.
    if (o.params[3] == 1.0f && aim > o.y) {
        o.params[1] = 0.0f;
        o.params[0] = -90.0f;
    } else if (o.params[3] == -1.0f && aim < o.y) {
        o.params[1] = 0.0f;
        o.params[0] = 90.0f;
    } else {
        return;
    }
    // A second flash and ring mark the corner, given the new direction.
    SpawnFrom(o, kObjectTurningDart, o.x, o.y, kLayerFront, {o.params[0], 0.0f, 3.0f});
    SpawnFrom(o, kObjectTurningDart, o.x, o.y, kLayerFront, {o.params[0], 0.0f, 4.0f});
}

bool RunFastDart(HeltorObject& o) {
    if (o.CheckOwnerHit(0, 1, 3)) {
        Die(o);
        return false;
    }
    o.CheckGrazed(kGrazeLimit[OwnerSkillLevel(o, 5)]);
    if (o.hitResult != 0) {
        o.counters[4] = 255;
        // The dart is stopped but not removed, because its impact part is what tells the trail
        // holder to start fading.
        o.vx = o.vy = 0.0f;
        o.GotoPart(kImpactPart);
        return false;
    }
    // From speed 5 the cap of 40 is reached after 47 ticks. TurnOnce comes after this step and
    // sets the speed to 0, so the dart stands still for the frame of the turn and then speeds up
    // again from nothing.
    o.params[1] = std::min(40.0f, o.params[1] + 0.75f);
    TurnOnce(o);
    if (o.x > 1780.0f || o.x < -500.0f || o.y > 1480.0f || o.y < -600.0f) {
        Die(o);
        return false;
    }
    o.rotationZ = o.params[0];
    o.SetVelocityPolar(o.params[0], o.params[1]);
    Move(o);
    return true;
}

// The trail waves 10 either side of the dart's path; it fades while the dart shows its
// impact.
bool RunTrailHolder(HeltorObject& o) {
    const HeltorObject* parent = o.parent;
    if (!parent) {
        Die(o);
        return false;
    }
    if (parent->part == kImpactPart) {
        // The alpha is set before it is lowered, so the fade starts at 255 and drops by 20 a tick,
        // reaching 0 after 13 steps. The floor at 0 keeps the cast to eight bits from wrapping
        // round. Returning false also holds the animation still.
        o.SetRibbonTrailAlpha(static_cast<std::uint8_t>(o.counters[4]));
        o.counters[4] = static_cast<std::int16_t>(std::max(0, o.counters[4] - 20));
        return false;
    }
    // At 30 degrees a tick a full wave takes 12 ticks, and the offset first peaks at 10 on tick 3.
    // Side -1 mirrors the wave.
    const float phase = 30.0f * static_cast<float>(o.partTicks);
    const bool downSide = parent->params.size() > 3 && parent->params[3] == -1.0f;
    o.values[0] = 10.0f * SinDeg(downSide ? -phase : phase);
    // The offset runs at right angles to the dart's heading: up and down while it flies level, and
    // from side to side after it has turned to 90 or -90.
    const float across = parent->params[0] + 90.0f;
    o.x = parent->x + o.facing * CosDeg(across) * o.values[0];
    o.y = parent->y + SinDeg(across) * o.values[0];
    return true;
}

bool RunDartPiece(HeltorObject& o) {
    switch (o.part) {
        case 0:
            return RunThrownDart(o);
        case 1:
            return RunFastDart(o);
        case 2:
            return RunTrailHolder(o);
        case 3:
            SetScale(o, o.scaleX * 0.99f);
            // FadeOut is not called before tick 15, because the first test already settles the
            // result. The other short-lived pieces below use the same form.
            return o.partTicks < 15 || !FadeOut(o, 10);
        case 4:
            o.scaleX += o.values[0];
            // The ring's growth falls from 0.2 to its minimum of 0.025 in seven ticks, so it
            // spreads quickly and then creeps.
            o.values[0] = std::max(0.025f, o.values[0] - 0.025f);
            o.scaleY = o.scaleX;
            return o.partTicks < 15 || !FadeOut(o, 10);
        default:
            SetScale(o, o.scaleX * 0.995f);
            return o.partTicks < 10 || !FadeOut(o, 10);
    }
}

void UpdateTurningDart(HeltorObject& o) {
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    if (!RunDartPiece(o) || !o.alive) return;
    StepOrDie(o);
}

// --- 817: the thrown stone (0), the crawler (1), rocks (2, 7), the splash (3), debris (4)
// and dust (5, 6).

constexpr std::int16_t kDebrisPart = 4;

// Gives a size from 1.00 to 1.99 in steps of 0.01.
float Scatter() {
    return (static_cast<float>(RandomU32() % 100u)) * 0.01f + 1.0f;
}

// The first two params change meaning with the part. The thrown stone takes them as plain x and y
// speeds, rocks, debris and dust as an angle and a speed, and the splash reads the second as its
// size. The fourth, used by the stone and the crawler, selects the long reach.
void EnterCrawlingStone(HeltorObject& o) {
    EnsureParams(o, 4);
    GotoStartPart(o);
    o.skillSlot = 9;
    switch (o.part) {
        case 0:
            o.hitsLeft = 1;
            o.vx = o.params[0];
            o.vy = o.params[1];
            break;
        case 2:
        case 7:
            o.hitsLeft = 1;
            o.SetVelocityPolar(o.params[0], o.params[1]);
            SetScale(o, DrawF(50) * 0.01f + 0.75f);
            break;
        case 3:
            SetScale(o, o.params[1]);
            break;
        case 4:
            o.rotationZ = DrawF(360);
            SetScale(o, DrawF(50) * 0.01f + 0.75f);
            o.SetVelocityPolar(o.params[0], o.params[1]);
            break;
        case 5:
        case 6:
            SetScale(o, Scatter());
            o.rotationZ = static_cast<float>(RandomU32() % 360u);
            o.SetVelocityPolar(o.params[0], o.params[1]);
            break;
        default:
            break;
    }
}

void Stone(HeltorObject& o, float x, float y, std::initializer_list<float> params) {
    SpawnFrom(o, kObjectCrawlingStone, x, y, kLayerFront, params);
}

bool RunThrownStone(HeltorObject& o) {
    if (o.CheckOwnerHit(0, 4, 3)) {
        Die(o);
        return false;
    }
    o.rotationZ += 16.0f;
    o.vy -= 0.75f;
    if (OutsideStage(o) || NewCast(o, 530)) {
        Die(o);
        return false;
    }
    DriftWithOwner(o, 1.0f, false);
    const float floor = FloorUnder(o);
    // The stone is tested before it moves, so it may have sunk below the floor by now. The crawler
    // is therefore placed at the floor's height, not the stone's, and inherits the reach setting.
    if (floor >= o.y) {
        Stone(o, o.x, floor, {0.0f, 0.0f, 1.0f, o.params[3]});
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

// Rocks thrust up at the crawler, debris and a splash; the crawler then ends.
void Erupt(HeltorObject& o) {
    const bool far = o.params[3] != 0.0f;
    float angle = 0.0f;
    for (float part : {2.0f, 7.0f}) {
        for (int i = 0; i < 6; ++i) {
            // The long-reach eruption throws its rocks flatter, from 30 to 50 degrees above level,
            // and the short one at 60 to 80, in line with the distances at which RunCrawler sets
            // them off.
            angle = (far ? -30.0f : -60.0f) - DrawF(20);
            const float speed =
                part == 2.0f ? DrawF(100) * 0.1f + 15.0f : DrawF(150) * 0.1f + 10.0f;
            Stone(o, o.x + DrawF(100) - 50.0f, o.y, {angle, speed, part});
        }
    }
    for (int i = 0; i < 6; ++i) {
        angle = -40.0f - DrawF(100);
        Stone(o, o.x, o.y, {angle, DrawF(4) + 7.0f, 4.0f});
    }
    // The splash takes its size from the second param, here 1.5.
    Stone(o, o.x, o.y, {angle, 1.5f, 3.0f});
    o.Owner().PlayCharacterSound(38);
}

bool RunCrawler(HeltorObject& o) {
    o.y = FloorUnder(o);
    // The crawl gains 2.5 a tick with each level: 7.5 at level 0, 12.5 at level 2 and 17.5 at
    // level 4.
    o.x += o.facing * (7.5f + 2.5f * static_cast<float>(OwnerSkillLevel(o, 9)));
    if (NewCast(o, 530)) {
        Die(o);
        return false;
    }
    if (o.partTicks == 0) o.Owner().PlayCharacterSound(37);
    if (o.partTicks % 3 == 0) {
        const float angle = -60.0f - DrawF(60);
        const float speed = DrawF(50) * 0.1f + 10.0f;
        const float x = o.x + DrawF(30) - 15.0f;
        const float part = RandomInt(100) > 50 ? 6.0f : 5.0f;
        Stone(o, x, o.y, {angle, speed, part});
    }
    const Character* target = o.Owner().target;
    // Distance is measured along the facing, so an opponent behind gives a negative value. Having
    // no target is mapped to -1 for the same effect: the crawler runs on until it leaves the
    // stage.
    const float ahead = target ? (target->x - o.x) * o.facing : -1.0f;
    // Facing left from x = 800 with the opponent at 500, the distance is 300. A long-reach crawler
    // erupts there, while a short one crawls on until 200 are left.
    if (ahead >= 0.0f && ahead <= (o.params[3] > 0.0f ? 350.0f : 200.0f)) {
        Erupt(o);
        Die(o);
        return false;
    }
    if (OutsideStage(o)) {
        Die(o);
        return false;
    }
    return true;
}

// A rock (2, or the smaller 7) bursts into debris when it strikes or falls back below the
// floor.
bool RunRock(HeltorObject& o) {
    const bool big = o.part == 2;
    if (o.CheckOwnerHit(0, 0, big ? 4 : 2)) {
        Die(o);
        return false;
    }
    o.vy -= 0.75f;
    const int debris = big ? 3 : 2;
    // Contact is handled before the floor, so a rock that strikes just as it lands throws the
    // faster debris and leaves no splash.
    if (o.hitResult != 0) {
        for (int i = 0; i < debris; ++i) {
            Stone(o, o.x, o.y, {-20.0f - DrawF(140), DrawF(10) + 10.0f, 4.0f});
        }
        Die(o);
        return false;
    }
    // The comparison must stay strict: Erupt starts the rocks at the crawler's floor height, and
    // on level ground an equal height would burst them in their first frame.
    if (FloorUnder(o) > o.y) {
        float angle = 0.0f;
        for (int i = 0; i < debris; ++i) {
            angle = -10.0f - DrawF(160);
            Stone(o, o.x, o.y, {angle, DrawF(4) + 3.0f, 4.0f});
        }
        // The splash is scaled to the rock: a big one of size 1.0 leaves a splash of 1.0, a small
        // one of the same size leaves 0.75.
        Stone(o, o.x, o.y, {angle, big ? o.scaleX : 0.75f * o.scaleX, 3.0f});
        Die(o);
        return false;
    }
    Move(o);
    return true;
}

bool RunStonePiece(HeltorObject& o) {
    switch (o.part) {
        case 0:
            return RunThrownStone(o);
        case 1:
            return RunCrawler(o);
        case 2:
        case 7:
            return RunRock(o);
        case 3:
            return true;
        case 4:
            o.vy -= 0.5f;
            SetScale(o, o.scaleX + 0.025f);
            if (FadeOut(o, 10)) return false;
            Move(o);
            return true;
        default:  // 5, 6: dust
            o.vy -= 0.75f;
            // Dust falls at full strength for 15 ticks before the fade begins. It has no floor
            // test, so the fade is what ends it here.
            if (o.partTicks >= 15 && FadeOut(o, 10)) return false;
            Move(o);
            return true;
    }
}

void UpdateCrawlingStone(HeltorObject& o) {
    if (o.hitResult == kHitOverpoweredInClash) {
        Die(o);
        return;
    }
    if (!RunStonePiece(o) || !o.alive) return;
    if (o.StepAnimation()) Die(o);
    // The splash, part 3, has no ending of its own in RunStonePiece. It ends when StepAnimation
    // carries it on into part 4.
    if (PartJustBegun(o, kDebrisPart)) Die(o);
}

constexpr HeltorObject::Entry kSkillSlot2ObjectEntries[] = {
    {kObjectTurningDart, kObjectTurningDart, EnterTurningDart, UpdateTurningDart},
    {kObjectCrawlingStone, kObjectCrawlingStone, EnterCrawlingStone, UpdateCrawlingStone},
};

}  // namespace heltor_skill_objects_slot2
}  // namespace

namespace heltor {

// The span views a constant array with static storage, so it can be kept for as long as the
// program runs.
std::span<const HeltorObject::Entry> SkillSlot2Objects() {
    return heltor_skill_objects_slot2::kSkillSlot2ObjectEntries;
}

}  // namespace heltor
