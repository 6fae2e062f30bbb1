// The fuzz driver of gcc builds: starts from the target's seeds and any files named on
// the command line, and feeds mutated inputs to the target until the time or run limit.
//   velmora_fuzz_<name> [-max_total_time=SECONDS] [-runs=N] [-seed=N] [FILE...]
// A crash or a sanitizer report ends the process; the input that caused it is written
// to "crash-<name>" in the current folder first.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "fuzz/fuzz_target.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
// Replays a fixed pool of inputs unchanged, then loops: pick a pool entry, copy it to
// current_input, mutate the copy and call the target. The pool holds the target's seeds, one empty
// input and the files named on the command line; mutated inputs are not added to it. current_input
// is shared with the crash path, so it must hold the exact bytes under test before each call. The
// crash hooks are installed before the first call to the target, and crash_file is named before
// that.
#define VELMORA_SANITIZED 1
#endif

namespace {

// Global because the crash hooks get no pointer to the input; they can only find it here.
std::vector<uint8_t> current_input;
std::string crash_file = "crash-input";

void SaveCurrentInput() {
    if (FILE* out = std::fopen(crash_file.c_str(), "wb")) {
        std::fwrite(current_input.data(), 1, current_input.size(), out);
        std::fclose(out);
    }
}

[[maybe_unused]] void OnCrash(int signal_number) {
    // The file is written first, because the raise below is meant to end the process. Putting back
    // the default action keeps the second signal from entering this handler again.
    SaveCurrentInput();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}

class Mutator {
  public:
    explicit Mutator(uint32_t seed) : random_(seed) {}

    void Mutate(std::vector<uint8_t>* input, const std::vector<std::vector<uint8_t>>& pool) {
        // One to four steps, each working on the result of the step before, so a single run can
        // combine an insertion with a cut or a splice.
        const int steps = 1 + static_cast<int>(Below(4));
        for (int i = 0; i < steps; ++i) MutateOnce(input, pool);
    }

  private:
    // Gives 0 to n - 1, and 0 for n == 0, which avoids a division by zero.
    uint32_t Below(uint32_t n) { return n == 0 ? 0 : random_() % n; }

    void MutateOnce(std::vector<uint8_t>* in, const std::vector<std::vector<uint8_t>>& pool) {
        static const uint32_t kInteresting[] = {
            0,      1,       0x7F,       0x80,       0xFF,       0x100,      0x7FFF, 0x8000,
            0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF, 4096,   16};
        std::vector<uint8_t>& bytes = *in;
        // An empty input can only draw 0 or 1, the insertion, because the other cases index into
        // existing bytes. Otherwise insertion has two chances in eight.
        switch (Below(bytes.empty() ? 2 : 8)) {
            case 0:  // insert random bytes
            case 1: {
                // The + 1 lets the position be the end, so bytes can be appended as well as put in
                // front.
                const size_t at = Below(static_cast<uint32_t>(bytes.size() + 1));
                const size_t n = 1 + Below(8);
                for (size_t i = 0; i < n; ++i)
                    bytes.insert(bytes.begin() + at, uint8_t(Below(256)));
                break;
            }
            case 2:  // flip a bit
                bytes[Below(static_cast<uint32_t>(bytes.size()))] ^= uint8_t(1u << Below(8));
                break;
            case 3:  // set a byte
                bytes[Below(static_cast<uint32_t>(bytes.size()))] = uint8_t(Below(256));
                break;
            case 4: {  // write an interesting little-endian value
                const uint32_t value = kInteresting[Below(std::size(kInteresting))];
                // The width is 1, 2 or 4 bytes and the value is truncated to it: 0x7FFF becomes FF
                // at width 1, FF 7F at width 2 and FF 7F 00 00 at width 4. Near the end the write
                // is clipped, so the length never changes here.
                const size_t width = size_t{1} << Below(3);
                const size_t at = Below(static_cast<uint32_t>(bytes.size()));
                for (size_t i = 0; i < width && at + i < bytes.size(); ++i) {
                    bytes[at + i] = uint8_t(value >> (8 * i));
                }
                break;
            }
            case 5: {  // erase a span
                const size_t at = Below(static_cast<uint32_t>(bytes.size()));
                // At least one byte goes, and never more than remain: in 10 bytes with at = 7, n
                // is at most 3.
                const size_t n = std::min<size_t>(1 + Below(16), bytes.size() - at);
                bytes.erase(bytes.begin() + at, bytes.begin() + at + n);
                break;
            }
            case 6:  // cut the end off
                // The new length is 0 to size - 1, so this always shortens the input and may empty
                // it. A following step then has to insert.
                bytes.resize(Below(static_cast<uint32_t>(bytes.size())));
                break;
            default: {  // splice in part of another input
                const std::vector<uint8_t>& other = pool[Below(static_cast<uint32_t>(pool.size()))];
                if (other.empty()) break;
                const size_t from = Below(static_cast<uint32_t>(other.size()));
                const size_t n = std::min<size_t>(1 + Below(64), other.size() - from);
                const size_t at = Below(static_cast<uint32_t>(bytes.size()));
                // The splice overwrites and doesn't lengthen: with 10 bytes, at = 6 and n = 20,
                // only 4 bytes are copied.
                const size_t keep = std::min(n, bytes.size() - at);
                std::copy(other.begin() + from, other.begin() + from + keep, bytes.begin() + at);
                break;
            }
        }
        // Insertion is the only case that grows the input, so this cap of 1 MiB bounds it. A
        // larger file from the command line is run whole in the first pass and cut here once
        // mutated.
        if (bytes.size() > (1u << 20)) bytes.resize(1u << 20);
    }

    std::mt19937 random_;
};

// Replaces the contents of bytes with the raw file, whitespace included. An empty file succeeds
// and gives an empty vector; false means the file could not be opened.
bool ReadFile(const char* path, std::vector<uint8_t>* bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    double max_seconds = 10;
    long long max_runs = -1;
    uint32_t seed = static_cast<uint32_t>(std::random_device{}());
    std::vector<std::vector<uint8_t>> pool = FuzzSeeds();
    // The empty input also guarantees a pool of at least one entry, which the modulo in the main
    // loop needs.
    pool.emplace_back();
    std::string name = argv[0];
    // Without a slash find_last_of returns npos, and npos + 1 wraps to 0, so the whole name is
    // kept. "out/fuzz_ini" gives "crash-fuzz_ini".
    crash_file = "crash-" + name.substr(name.find_last_of('/') + 1);

    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // 16 is the length of the prefix, used both to compare it and to step over it to the
        // number; the options below do the same with 6.
        if (std::strncmp(arg, "-max_total_time=", 16) == 0) {
            max_seconds = std::atof(arg + 16);
        } else if (std::strncmp(arg, "-runs=", 6) == 0) {
            max_runs = std::atoll(arg + 6);
        } else if (std::strncmp(arg, "-seed=", 6) == 0) {
            seed = static_cast<uint32_t>(std::strtoul(arg + 6, nullptr, 10));
        } else if (arg[0] == '-') {
            std::fprintf(stderr, "unknown option %s\n", arg);
            return 2;
        } else {
            std::vector<uint8_t> bytes;
            if (!ReadFile(arg, &bytes)) {
                std::fprintf(stderr, "cannot read %s\n", arg);
                return 2;
            }
            pool.push_back(std::move(bytes));
        }
    }
#ifdef VELMORA_SANITIZED
    // The sanitizers catch the faults and report them; save the input as they end.
    __sanitizer_set_death_callback(SaveCurrentInput);
#else
    // SIGABRT is in the list so that a target's own std::abort on a failed check also saves its
    // input.
    for (int signal_number : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS})
        std::signal(signal_number, OnCrash);
#endif

    // Every seed as it is first, then mutations of them.
    for (const std::vector<uint8_t>& input : pool) {
        current_input = input;
        LLVMFuzzerTestOneInput(current_input.data(), current_input.size());
    }
    Mutator mutator(seed);
    // A separate generator chooses the pool entry. Its seed differs from the mutator's, so the two
    // don't draw the same sequence, yet both follow from the one seed value.
    std::mt19937 pick(seed ^ 0x9E3779B9u);
    const auto start = std::chrono::steady_clock::now();
    long long runs = 0;
    // A negative max_runs means no run limit. Only mutated inputs count, so -runs=0 still plays
    // the whole pool once.
    for (; max_runs < 0 || runs < max_runs; ++runs) {
        // The clock is read every 64 runs, starting with run 0, so a time limit of 0 stops before
        // any mutation. One slow batch can overrun the limit.
        if ((runs & 63) == 0 &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >=
                max_seconds) {
            break;
        }
        current_input = pool[pick() % pool.size()];
        mutator.Mutate(&current_input, pool);
        LLVMFuzzerTestOneInput(current_input.data(), current_input.size());
    }
    std::fprintf(stderr, "%s: %lld runs from %zu inputs (seed %u), no crash\n", name.c_str(), runs,
                 pool.size(), seed);
    return 0;
}
