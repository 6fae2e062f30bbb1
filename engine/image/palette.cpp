/*
 * Holds one palette for the whole program, created empty on first use.
 */
#include "engine/image/palette.h"

Palette& GetCurrentPalette() {
    static Palette current;
    return current;
}
