#include "tools/hostile_arguments/hostile_argument_rows.h"

std::vector<HostileArgumentRow> EffectReplayHostileRows() {
    const std::string tool = "velmora-effect-replay";
    return {
        {tool, "", kRefusedArgument, "SEED is missing"},
        {tool, "1", kRefusedArgument, "FRAMES is missing"},
        {tool, "1 2 3 4", kRefusedArgument, "4 is one argument too many"},
        {tool, "--bogus 10", kRefusedArgument, "SEED --bogus"},
        // Not a number, a negative one, an empty one and one out of range, in each place.
        {tool, "abc 10", kRefusedArgument, "SEED abc"},
        {tool, "-1 10", kRefusedArgument, "SEED -1"},
        {tool, "4294967296 10", kRefusedArgument, "SEED 4294967296"},
        {tool, "1 ''", kRefusedArgument, "FRAMES ''"},
        {tool, "1 1000000001", kRefusedArgument, "FRAMES 1000000001"},
        {tool, "1 10 x", kRefusedArgument, "WARMUP x"},
    };
}
