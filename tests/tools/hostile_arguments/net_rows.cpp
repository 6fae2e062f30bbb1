#include "tools/hostile_arguments/hostile_argument_rows.h"

// Every row is refused before a node opens a socket: none binds a port or starts a run.
std::vector<HostileArgumentRow> NetHostileRows() {
    const std::string tool = "velmora-net";
    return {
        // fuzz-peer's run is named by its length and seed: neither has a default.
        {tool, "fuzz-peer", kRefusedArgument, "--seconds is missing"},
        {tool, "fuzz-peer --seconds 1", kRefusedArgument, "--seed is missing"},
        // Numbers not numbers, not whole, out of range; options unknown, in --opt=value
        // form, without their value.
        {tool, "soak --seconds abc", kRefusedArgument, "--seconds abc: not a duration"},
        {tool, "soak --seconds 0", kRefusedArgument, "--seconds 0: not a duration"},
        {tool, "soak --seed 1.5", kRefusedArgument, "--seed 1.5: not a seed"},
        {tool, "soak --spectators 2.5", kRefusedArgument, "--spectators 2.5"},
        {tool, "soak --delay 1e3", kRefusedArgument, "--delay 1e3: not a delay"},
        // Fractions in decimal digits and a point only, as the whole numbers: no space, sign,
        // hex or exponent.
        {tool, "soak --seconds ' 1'", kRefusedArgument, "--seconds  1: not a duration"},
        {tool, "soak --seconds 0x1", kRefusedArgument, "--seconds 0x1: not a duration"},
        {tool, "soak --seconds 1e0", kRefusedArgument, "--seconds 1e0: not a duration"},
        {tool, "soak --loss -0", kRefusedArgument, "--loss -0: not a probability"},
        {tool, "duel --host 5000 --dup +0.5", kRefusedArgument, "--dup +0.5: not a probability"},
        {tool, "soak --seconds=5", kRefusedArgument, "--seconds=5: not an option of soak"},
        {tool, "soak --seconds", kRefusedArgument, "--seconds: its value is missing"},
        {tool, "fuzz-peer --loss 0.1 --seconds 1 --seed 1", kRefusedArgument,
         "--loss: not an option of fuzz-peer"},
        {tool, "duel", kRefusedArgument, "duel needs --host PORT"},
        {tool, "duel --host 0", kRefusedArgument, "--host 0: not a port"},
        {tool, "duel --host 65536", kRefusedArgument, "--host 65536: not a port"},
        {tool, "duel --host 5e3", kRefusedArgument, "--host 5e3: not a port"},
        {tool, "duel --join 127.0.0.1:65536", kRefusedArgument, "--join 127.0.0.1:65536"},
        {tool, "duel --join 127.0.0.1:", kRefusedArgument, "--join 127.0.0.1:"},
        {tool, "duel --watch :5000", kRefusedArgument, "--watch :5000"},
        // Addresses that are no IPv4 address a.b.c.d: a part past 255, IPv6, a second port,
        // a name, a part with a leading zero (read as octal by some readers).
        {tool, "duel --join 999.1.1.1:5000", kRefusedArgument, "--join 999.1.1.1:5000: not HOST"},
        {tool, "duel --join '[::1]:5000'", kRefusedArgument, "--join [::1]:5000: not HOST"},
        {tool, "duel --join 127.0.0.1:5000:6000", kRefusedArgument,
         "--join 127.0.0.1:5000:6000: not HOST"},
        {tool, "duel --watch localhost:5000", kRefusedArgument, "--watch localhost:5000: not HOST"},
        {tool, "duel --watch 010.0.0.1:5000", kRefusedArgument, "--watch 010.0.0.1:5000: not HOST"},
        {tool, "duel --host 5000 --seed 0x10", kRefusedArgument, "--seed 0x10: not a seed"},
        {tool, "duel --host 5000 --loss 2", kRefusedArgument, "--loss 2: not a probability"},
        {tool, "duel --host 5000 --cpu 4", kRefusedArgument, "--cpu 4: not a CPU level"},
        {tool, "duel --host=5000", kRefusedArgument, "--host=5000: not an option of duel"},
        {tool, "duel --host 5000 --bogus", kRefusedArgument, "--bogus: not an option of duel"},
        {tool, "duel --host 5000 --frames", kRefusedArgument, "--frames: its value is missing"},
        // Ids that do not exist: a fighter, a stage between the game's (7) and past them.
        {tool, "duel --host 5000 --p1 99", kRefusedArgument, "--p1 99: not a fighter"},
        {tool, "duel --host 5000 --stage 7", kRefusedArgument, "--stage 7: not a stage"},
        {tool, "duel --host 5000 --stage 39", kRefusedArgument, "--stage 39: not a stage"},
        // --script: empty, a folder, missing, a file that is no script.
        {tool, "duel --host 5000 --script ''", kRefusedArgument, "--script '': an empty path"},
        {tool, "duel --host 5000 --script folder", kUnusableFile, "--script folder: is a folder"},
        {tool, "duel --host 5000 --script nosuch.txt", kRefusedArgument,
         "--script nosuch.txt: no such file"},
        {tool, "duel --host 5000 --script notes.txt", kUnusableFile, "notes.txt:1"},
    };
}
