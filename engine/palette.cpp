/*
 * Shares one palette by reference, built on the first call.
 */
#include "engine/palette.h"

Palette& GetCurrentPalette() {
    static Palette current;
    return current;
}
