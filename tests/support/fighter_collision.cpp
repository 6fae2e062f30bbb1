/*
 * Runs one collision pass with lists, region, events and resolver made afresh, so these helpers
 * carry nothing over from one call to the next.
 */
#include "support/fighter_collision.h"

#include "battle/collision/collision_lists.h"
#include "battle/collision/hit_region.h"
#include "battle/contact/collision_pass.h"
#include "battle/contact/contact_resolver.h"
#include "support/silent_contact_events.h"

void CollideFighters(Character& fighter1, Character& fighter2) {
    CollisionLists lists;
    HitRegion region;
    SilentContactEvents events;
    ContactResolver resolver(region, lists, events);
    RunCollisionPass(fighter1, fighter2, lists, region, resolver);
}
