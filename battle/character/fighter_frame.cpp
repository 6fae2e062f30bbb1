/*
 * Runs each stage of a frame for all fighters before the next stage begins, so no fighter acts on
 * a rival that is a stage behind. Merging the loops would make the result depend on the order of
 * the fighters.
 */
#include "battle/character/fighter_frame.h"

#include "battle/character/character.h"
#include "battle/character/icharacter_object_manager.h"

void UpdateFighters(std::span<Character* const> fighters,
                    const std::function<void()>& afterActions) {
    for (Character* fighter : fighters) fighter->UpdateStatus();
    for (Character* fighter : fighters) {
        if (fighter->objects) fighter->objects->UpdateAllStatus();
    }
    for (Character* fighter : fighters) fighter->UpdateAction();
    // Calling an empty std::function throws, hence the test.
    if (afterActions) afterActions();
    for (Character* fighter : fighters) fighter->UpdateControl();
    for (Character* fighter : fighters) {
        if (fighter->objects) fighter->objects->UpdateAll();
    }
}

void UpdateFighterCounters(std::span<Character* const> fighters) {
    for (Character* fighter : fighters) fighter->ApplyVelocity();
    for (Character* fighter : fighters) fighter->UpdateCounters();
    for (Character* fighter : fighters) fighter->UpdateTimers();
}
