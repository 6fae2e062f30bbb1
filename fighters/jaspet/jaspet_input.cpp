// Jaspet::HandleInput: the framework's input step over Jaspet's four tables.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/jaspet/jaspet.h"
#include "fighters/jaspet/jaspet_ids.h"

namespace {

using namespace fighter_kit;

constexpr InputTables kJaspetInputTables = {};

}  // namespace

void Jaspet::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Jaspet's is spent until landing
    RunInputStep(*this, kJaspetInputTables, noAirSkill);
}
