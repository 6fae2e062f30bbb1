/*
 * Gathers the thirteen groups of object entries into one table, built on the first call of Actions
 * and handed out by reference from then on.
 */
#include "fighters/orvane/orvane_object.h"

#include "fighters/orvane/orvane.h"
#include "fighters/orvane/orvane_story.h"

const OrvaneObject::ActionTable& OrvaneObject::Actions() {
    using namespace orvane;
    static const ActionTable table{
        StateObjects(),     ShotObjects(),   BlockObjects(),    DiscObjects(), BarrierObjects(),
        EyeObjects(),       TravelObjects(), SpellObjects(),    EdgeObjects(), SpellGapObjects(),
        StoryRingObjects(), StoryObjects(),  StoryDropObjects()};
    return table;
}
