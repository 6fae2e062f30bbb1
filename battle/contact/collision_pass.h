#pragma once

#include "battle/collision/collision_lists.h"
#include "battle/collision/hit_region.h"
#include "battle/contact/contact_resolver.h"

class Character;

// One frame's collision of two fighters and their objects, in this order: the per-side
// attack, hurt and actor lists are rebuilt (each listed object's world boxes built once),
// projectiles clash, reflectors and object hits act, every attack list entry meets the
// opposing fighter (and its own when it hits its own side), and last each fighter that is
// not knocked out takes its side's pending heal and card-gauge loss.
void RunCollisionPass(Character& fighter1, Character& fighter2, CollisionLists& lists,
                      HitRegion& region, ContactResolver& contact);

// The attack and hurt boxes an object's current frame gives, counting the extra attack box
// (and, with frame flag 0x1000000, its copy as a hurt box).
struct FrameBoxCounts {
    int attacks = 0;
    int hurts = 0;
};
FrameBoxCounts CountFrameBoxes(const AttackObject& object);
