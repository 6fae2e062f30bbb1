// Zandow::HandleInput: the framework's input step over Zandow's four tables.
#include "battle/fighter_kit/fighter_kit.h"
#include "fighters/zandow/zandow.h"

namespace {

using namespace fighter_kit;

constexpr InputTables kZandowInputTables = {};

}  // namespace

void Zandow::HandleInput() {
    std::uint8_t noAirSkill = 0;  // no skill of Zandow's is spent until landing
    RunInputStep(*this, kZandowInputTables, noAirSkill);
}
