// velmora-net soak [--seconds S] [--loss P] [--dup P] [--reorder P] [--delay MS] [--seed N]
//                  [--spectators K]
// velmora-net fuzz-peer --seconds S --seed N
// Runs nodes of network play on 127.0.0.1 and prints
// "joined N/N sent S received R malformed M crashes C"; exits 1 when a node failed to
// join or lost its link, or a packet arrived changed. Probabilities are 0 to 1.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "devtools/net/net_soak.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: velmora-net soak [--seconds S] [--loss P] [--dup P] [--reorder P] "
                 "[--delay MS] [--seed N] [--spectators K]\n"
                 "       velmora-net fuzz-peer --seconds S --seed N\n");
    return 2;
}

bool ParseNumber(const char* text, double low, double high, double* value) {
    char* end = nullptr;
    *value = std::strtod(text, &end);
    return *text != '\0' && *end == '\0' && *value >= low && *value <= high;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (command != "soak" && command != "fuzz-peer") return Usage();
    const bool soak = command == "soak";
    SoakOptions options;
    double seed = 1;
    for (int i = 2; i < argc; i += 2) {
        if (i + 1 >= argc) return Usage();
        const std::string name = argv[i];
        const char* text = argv[i + 1];
        double value = 0;
        bool ok = true;
        if (name == "--seconds") {
            ok = ParseNumber(text, 0.1, 86400, &options.seconds);
        } else if (name == "--seed") {
            ok = ParseNumber(text, 0, 4294967295.0, &seed);
        } else if (soak && name == "--loss") {
            ok = ParseNumber(text, 0, 0.9, &options.faults.loss);
        } else if (soak && name == "--dup") {
            ok = ParseNumber(text, 0, 1, &options.faults.duplicate);
        } else if (soak && name == "--reorder") {
            ok = ParseNumber(text, 0, 1, &options.faults.reorder);
        } else if (soak && name == "--delay") {
            ok = ParseNumber(text, 0, 2000, &value);
            options.faults.delayMs = static_cast<uint32_t>(value);
        } else if (soak && name == "--spectators") {
            ok = ParseNumber(text, 0, 8, &value);
            options.spectators = static_cast<int>(value);
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "velmora-net: bad value \"%s\" for %s\n", text, name.c_str());
            return Usage();
        }
    }
    options.faults.seed = static_cast<uint32_t>(seed);
    const SoakResult result =
        soak ? RunSoak(options) : RunFuzzPeer(options.seconds, options.faults.seed);
    if (soak) {
        std::printf("%s\n", result.Summary().c_str());
    } else {
        std::printf("datagrams %llu %s\n", static_cast<unsigned long long>(result.datagrams),
                    result.Summary().c_str());
    }
    if (result.stalled) std::fprintf(stderr, "velmora-net: a link stopped carrying packets\n");
    if (result.LostMoreThanInjected()) {
        std::fprintf(stderr, "velmora-net: more packets were lost than the %.0f %% injected\n",
                     100 * (1 - result.expectedDelivery));
    }
    if (result.BackedUp()) {
        std::fprintf(stderr, "velmora-net: %llu datagrams still waited to be sent\n",
                     static_cast<unsigned long long>(result.backlog));
    }
    return result.Passed() ? 0 : 1;
}
