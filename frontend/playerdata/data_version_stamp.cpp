/*
 * Picks the version stamp from the current data mode on each call.
 */
#include "frontend/playerdata/data_version_stamp.h"

#include "frontend/system/limited_data_mode.h"

uint32_t DataVersionStamp() {
    return IsLimitedDataMode() ? kDataVersionLimited : kDataVersionFull;
}
