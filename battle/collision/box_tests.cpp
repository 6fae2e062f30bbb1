// Contact tests between world boxes: integer arithmetic on boxes built once per frame.
#include "battle/collision/box_tests.h"

#include "battle/object/attack_object.h"

namespace {

// 32-bit arithmetic that wraps as the registers it was made for do, so boxes from a file
// never overflow into undefined behaviour.
std::int32_t Add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t Sub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t Mul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

BoxPoint operator+(BoxPoint a, BoxPoint b) {
    return {Add(a.x, b.x), Add(a.y, b.y)};
}
BoxPoint operator-(BoxPoint a, BoxPoint b) {
    return {Sub(a.x, b.x), Sub(a.y, b.y)};
}
std::int32_t Dot(BoxPoint a, BoxPoint b) {
    return Add(Mul(a.x, b.x), Mul(a.y, b.y));
}
// The sign tells on which side of `a` the vector `b` lies; zero means they are parallel or one has
// no length.
std::int32_t Cross(BoxPoint a, BoxPoint b) {
    return Sub(Mul(a.x, b.y), Mul(a.y, b.x));
}

BoxPoint CornerP(const TurnedBox& box) {
    return {box.corners.x1, box.corners.y1};
}
BoxPoint CornerR(const TurnedBox& box) {
    return {box.corners.x2, box.corners.y2};
}
BoxPoint Edge0(const TurnedBox& box) {
    return {box.edges.x1, box.edges.y1};
}
BoxPoint Edge1(const TurnedBox& box) {
    return {box.edges.x2, box.edges.y2};
}

// One world box of an object: plain, or turned when it has an edge record.
struct ObjectBox {
    const WorldBox* box;
    const WorldBox* edges;
};

ObjectBox AttackBox(const AttackObject& object, int i) {
    // The world box is always there to point at, but the shape slot may be null, and that null is
    // what makes Touch treat the box as plain.
    return {&object.worldBoxes[static_cast<std::size_t>(AttackObject::kAttackBoxFirst + i)],
            object.boxSlots[static_cast<std::size_t>(AttackObject::kAttackShapeSlotFirst + i)]};
}
ObjectBox HurtBox(const AttackObject& object, int i) {
    return {&object.worldBoxes[static_cast<std::size_t>(AttackObject::kHurtBoxFirst + i)],
            object.boxSlots[static_cast<std::size_t>(AttackObject::kHurtShapeSlotFirst + i)]};
}

// Picks the test by which of the two boxes carries edges. When only `b` is turned the arguments
// swap places, which changes nothing for the caller, since the region is narrowed by both boxes in
// either order.
bool Touch(const ObjectBox& a, const ObjectBox& b, HitRegion& region) {
    if (a.edges && b.edges) {
        return RotatedBoxesOverlap({*a.box, *a.edges}, {*b.box, *b.edges}, region);
    }
    if (a.edges) return RotatedBoxHitsBox({*a.box, *a.edges}, *b.box, region);
    if (b.edges) return RotatedBoxHitsBox({*b.box, *b.edges}, *a.box, region);
    return BoxesHit(*a.box, *b.box, region);
}

// Caps the stored count so that the loops over boxes cannot index past the slots kept for one
// kind.
int Count(std::uint8_t count) {
    return count < AttackObject::kMaxBoxesPerKind ? count : AttackObject::kMaxBoxesPerKind;
}

}  // namespace

// P and R give the horizontal extent and the ends of the two edges give the vertical one, with y
// growing downward. For P (0, 0), E0 (3, -4), E1 (8, 6) and R (11, 2) the bounds are (0, -4, 11,
// 6).
WorldBox BoundingBox(const TurnedBox& box) {
    return {box.corners.x1, Add(box.corners.y1, box.edges.y1), box.corners.x2,
            Add(box.corners.y1, box.edges.y2)};
}

bool BoxesTouch(const WorldBox& a, const WorldBox& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

bool BoxesHit(const WorldBox& a, const WorldBox& b, HitRegion& region) {
    if (!BoxesTouch(a, b)) return false;
    region.Extend(a);
    region.Extend(b);
    return true;
}

// A separating-line test: the bounding box settles the two upright axes, then each turned edge is
// checked as a possible dividing line. The strict comparisons below let a box that just reaches an
// edge count as a hit.
bool RotatedBoxHitsBox(const TurnedBox& turned, const WorldBox& b, HitRegion& region) {
    const WorldBox bounds = BoundingBox(turned);
    if (!BoxesTouch(bounds, b)) return false;
    const BoxPoint p = CornerP(turned);
    const BoxPoint r = CornerR(turned);
    const BoxPoint e0 = Edge0(turned);
    const BoxPoint e1 = Edge1(turned);
    // B lies wholly beyond one of the four edges.
    if (Sub(Mul(e0.x, Sub(b.y2, p.y)), Mul(Sub(b.x2, p.x), e0.y)) < 0) return false;
    if (Sub(Mul(Sub(b.x2, p.x), e1.y), Mul(Sub(b.y1, p.y), e1.x)) < 0) return false;
    if (Sub(Mul(Sub(b.x1, r.x), e1.y), Mul(Sub(b.y2, r.y), e1.x)) > 0) return false;
    if (Sub(Mul(Sub(b.y1, r.y), e0.x), Mul(e0.y, Sub(b.x1, r.x))) > 0) return false;
    region.Extend(bounds);
    region.Extend(b);
    return true;
}

// Projects the point on both edge directions and requires it to fall between P and R on each. This
// relies on the edges being at right angles, because only then does R mark the far end along both.
bool PointInRotatedBox(BoxPoint point, const TurnedBox& box) {
    const BoxPoint p = CornerP(box);
    const BoxPoint r = CornerR(box);
    const BoxPoint e0 = Edge0(box);
    const BoxPoint e1 = Edge1(box);
    return 0 <= Dot(point - p, e0) && Dot(point - r, e0) <= 0 && 0 <= Dot(point - p, e1) &&
           Dot(point - r, e1) <= 0;
}

bool SegmentsCross(BoxPoint a, BoxPoint b, BoxPoint c, BoxPoint d) {
    // Zero is grouped with the positive side, so an endpoint exactly on the other line counts as
    // crossing only if its partner lies on the negative side. Segments on one common line give
    // four zeros and do not cross.
    auto differ = [](std::int32_t u, std::int32_t v) { return (u < 0) != (v < 0); };
    return differ(Cross(d - c, a - c), Cross(d - c, b - c)) &&
           differ(Cross(b - a, c - a), Cross(b - a, d - a));
}

bool RotatedBoxesOverlap(const TurnedBox& a, const TurnedBox& b, HitRegion& region) {
    const WorldBox boundsA = BoundingBox(a);
    const WorldBox boundsB = BoundingBox(b);
    if (!BoxesTouch(boundsA, boundsB)) return false;
    // One corner of each box is enough here: if no edges cross, overlap means one box holds the
    // other whole, and then any of its corners is inside.
    bool contact = PointInRotatedBox(CornerP(a), b) || PointInRotatedBox(CornerP(b), a);
    if (!contact) {
        struct Segment {
            BoxPoint from, to;
        };
        auto edgesOf = [](const TurnedBox& box, Segment* out) {
            const BoxPoint p = CornerP(box);
            const BoxPoint r = CornerR(box);
            // The record stores only P and R, so the other two corners are rebuilt from P. Every
            // edge then starts at P or R and ends at one of them.
            const BoxPoint upper = p + Edge0(box);
            const BoxPoint lower = p + Edge1(box);
            out[0] = {p, upper};
            out[1] = {p, lower};
            out[2] = {r, upper};
            out[3] = {r, lower};
        };
        Segment edgesA[4], edgesB[4];
        edgesOf(a, edgesA);
        edgesOf(b, edgesB);
        for (const Segment& s : edgesA) {
            for (const Segment& t : edgesB) {
                if (SegmentsCross(s.from, s.to, t.from, t.to)) contact = true;
            }
        }
    }
    if (!contact) return false;
    // The region is narrowed by the upright bounds, not by the turned outlines, so the resulting
    // centre is approximate for turned boxes.
    region.Extend(boundsA);
    region.Extend(boundsB);
    return true;
}

bool AttackBoxesHitHurtBoxes(const AttackObject& attacker, const AttackObject& target,
                             HitRegion& region) {
    bool contact = false;
    for (int i = 0; i < Count(attacker.attackBoxCount); ++i) {
        for (int j = 0; j < Count(target.hurtBoxCount); ++j) {
            // The loops do not stop at the first contact, because Touch also narrows the region
            // and later pairs must have their share in it.
            if (Touch(AttackBox(attacker, i), HurtBox(target, j), region)) contact = true;
        }
    }
    return contact;
}

bool HurtBoxesOverlap(const AttackObject& a, const AttackObject& b, HitRegion& region) {
    bool contact = false;
    for (int i = 0; i < Count(a.hurtBoxCount); ++i) {
        for (int j = 0; j < Count(b.hurtBoxCount); ++j) {
            if (Touch(HurtBox(a, i), HurtBox(b, j), region)) contact = true;
        }
    }
    return contact;
}

bool GrabHitsPushBox(const AttackObject& attacker, const AttackObject& defender,
                     HitRegion& region) {
    const WorldBox* push = defender.boxSlots[AttackObject::kPushBoxSlot];
    if (!push) return false;
    bool contact = false;
    for (int i = 0; i < Count(attacker.attackBoxCount); ++i) {
        // The push box is passed without edges, so it is tested as an upright box even when the
        // attack box is turned.
        if (Touch(AttackBox(attacker, i), ObjectBox{push, nullptr}, region)) contact = true;
    }
    return contact;
}

bool PushBoxesOverlap(const PushBox& a, const PushBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
