/*
 * Builds fighter patterns in memory through chained calls that act on a cursor: the current
 * action's first part, its newest part and that part's last frame. Action moves the cursor to a
 * new action, Part to a new part, and Frame adds the frame that later settings change. The map and
 * the part links hold raw pointers into the store, so the store must outlive their use and keep
 * its elements in place.
 */
#include "support/synthetic_pattern.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A builder call out of order is a mistake in the test itself.
void Require(bool condition, const char* what) {
    // Aborting ends the whole test process, so no later call goes through a null part or an empty
    // frame list.
    if (condition) return;
    std::fprintf(stderr, "SyntheticPattern: %s\n", what);
    std::abort();
}

}  // namespace

SyntheticPattern& SyntheticPattern::Action(std::int32_t id) {
    first_ = part_ = &store.emplace_back();
    map[id] = first_;
    return *this;
}

SyntheticPattern& SyntheticPattern::Alias(std::int32_t id) {
    Require(first_, "Alias before Action");
    // Maps to the first part even after Part calls, so both ids start at the same place.
    map[id] = first_;
    return *this;
}

SyntheticPattern& SyntheticPattern::Part() {
    Require(first_, "Part before Action");
    CharacterSequence& added = store.emplace_back();
    added.prev = part_;
    part_->next = &added;
    // Closes the ring again: adding C after A and B gives B to C and C back to A.
    added.next = first_;
    part_ = &added;
    return *this;
}

SyntheticPattern& SyntheticPattern::Level(std::uint16_t level) {
    Require(part_, "Level before Action");
    part_->level = level;
    return *this;
}

SyntheticPattern& SyntheticPattern::CancelLevel(std::uint16_t level) {
    Require(part_, "CancelLevel before Action");
    part_->cancelLevel = level;
    return *this;
}

SyntheticPattern& SyntheticPattern::Loop(bool loops) {
    Require(part_, "Loop before Action");
    part_->loop = loops ? 1 : 0;
    return *this;
}

SyntheticPattern& SyntheticPattern::Frame(std::int16_t duration) {
    Require(part_, "Frame before Action");
    part_->frames.emplace_back().duration = duration;
    return *this;
}

CharacterFrameData& SyntheticPattern::CurrentFrame() {
    Require(part_ && !part_->frames.empty(), "a frame setting before Frame");
    return part_->frames.back();
}

SyntheticPattern& SyntheticPattern::Flags(std::uint32_t frameFlags) {
    CurrentFrame().frameFlags = frameFlags;
    return *this;
}

SyntheticPattern& SyntheticPattern::AttackFlags(std::uint32_t attackFlags) {
    CurrentFrame().attackFlags = attackFlags;
    return *this;
}

SyntheticPattern& SyntheticPattern::Damage(std::int16_t damage) {
    CurrentFrame().damage = damage;
    return *this;
}

SyntheticPattern& SyntheticPattern::PushBox(FrameBox box) {
    CurrentFrame().pushBox = box;
    return *this;
}

SyntheticPattern& SyntheticPattern::HurtBox(FrameBox box) {
    CurrentFrame().hurtBoxes.push_back(box);
    return *this;
}

SyntheticPattern& SyntheticPattern::AttackBox(FrameBox box) {
    CharacterFrameData& frame = CurrentFrame();
    frame.attackBoxes.push_back(box);
    // Keeps one shape entry per attack box, at the same index.
    frame.attackBoxShapes.emplace_back();
    return *this;
}

SyntheticPattern& SyntheticPattern::Points(std::initializer_list<FramePoint> points) {
    Require(points.size() <= 3, "more than three frame points");
    // Counts from zero on each call, so a second call overwrites from the first point, and a
    // shorter list leaves the remaining points alone.
    std::size_t i = 0;
    for (const FramePoint& point : points) CurrentFrame().framePoints[i++] = point;
    return *this;
}

SyntheticPattern& SyntheticPattern::Values(std::initializer_list<std::int16_t> values) {
    Require(values.size() <= 3, "more than three frame values");
    std::size_t i = 0;
    for (std::int16_t value : values) CurrentFrame().frameParams[i++] = value;
    return *this;
}
