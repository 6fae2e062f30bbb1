// Apart from the duel: the front end's identifier type shares its name with the transport's.
#include "devtools/net/duel_identifier.h"

#include <algorithm>

#include "frontend/system/limited_data_mode.h"

std::array<uint8_t, 16> DuelJoinIdentifier() {
    JoinIdentifier identifier{};
    FullDataJoinIdentifier(&identifier);
    std::array<uint8_t, 16> bytes{};
    std::copy(identifier.bytes, identifier.bytes + 16, bytes.begin());
    return bytes;
}
