#pragma once

#include <string>
#include <vector>

// One global service of the program: how to bring it into being (through its accessor)
// and what to release at exit, if anything beyond its destructor.
struct GlobalStep {
    const char* name;
    void (*construct)();
    void (*cleanUp)();  // null: nothing to do at exit
};

// The program's globals in the order they are built: the front end's and the battle
// system's first, then the engine's, the frame timer last so that it already ticks when
// the game starts, the cosine table and the generator before anything changes rounding.
const std::vector<GlobalStep>& GlobalConstructionOrder();

// Runs the construction of every step in order and their clean-ups in reverse order.
// With a log, each step appends "construct <name>" or "clean up <name>". A clean-up
// finds its service built, but maybe never started (after a failed start-up).
void ConstructGlobals(const std::vector<GlobalStep>& steps, std::vector<std::string>* log);
void CleanUpGlobals(const std::vector<GlobalStep>& steps, std::vector<std::string>* log);

// The real order; main builds the globals before the game runs and cleans up after it.
// The objects themselves are function-local statics, which the language destroys in
// the reverse order of their construction, so building them here in order fixes the
// teardown order as well.
inline void ConstructGlobals(std::vector<std::string>* log = nullptr) {
    ConstructGlobals(GlobalConstructionOrder(), log);
}
inline void CleanUpGlobals(std::vector<std::string>* log = nullptr) {
    CleanUpGlobals(GlobalConstructionOrder(), log);
}
