#include "app/entry.h"
#include "app/global_construction.h"

int main() {
    // Every global is built here, in one known order, before the game starts; none is
    // left to the order in which files happen to be initialised.
    ConstructGlobals();
    const int exitCode = VelmoraMain();
    CleanUpGlobals();
    return exitCode;
}
