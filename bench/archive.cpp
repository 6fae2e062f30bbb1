// Archive costs: mounting 20,000 entries, looking one up by name, and reading a 4 MB
// entry against a plain read of the same bytes from a file.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devtools/io/archive_writer.h"
#include "engine/io/data_file.h"
#include "engine/io/file_reader.h"
#include "engine/io/package_manager.h"

namespace {

constexpr int kEntryCount = 20000;
constexpr size_t kLargeEntrySize = 4u << 20;

std::string EntryName(int i) {
    return "data/character/c" + std::to_string(i % 21) + "/image/frame" + std::to_string(i) +
           ".cv2";
}

// The archives and the plain file, written once into a temporary folder.
struct Fixture {
    std::filesystem::path folder;
    std::string many_entries;
    std::string large_entry;
    std::string plain_file;

    Fixture() {
        folder =
            std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        std::vector<ArchiveSource> entries;
        for (int i = 0; i < kEntryCount; ++i) entries.push_back({EntryName(i), {uint8_t(i), 1, 2}});
        std::string error;
        many_entries = (folder / "many.dat").string();
        WriteArchive(many_entries, entries, &error);

        std::vector<uint8_t> bytes(kLargeEntrySize);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>(i * 31 + (i >> 12));
        large_entry = (folder / "large.dat").string();
        WriteArchive(large_entry, {{"data/bgm/large.bin", bytes}}, &error);
        plain_file = (folder / "large.bin").string();
        std::ofstream(plain_file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    ~Fixture() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

Fixture& Files() {
    static Fixture fixture;
    return fixture;
}

constexpr char kFirstMountArgument[] = "--first-mount";

// Runs this program again as "--first-mount PATH" and reads the seconds and page faults
// it reports; -1 on failure.
double TimeFirstMountInNewProcess(const std::string& path, long* page_faults) {
    std::error_code failure;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", failure).string();
    if (failure) return -1;
    const std::string command = self + " " + kFirstMountArgument + " " + path;
    FILE* child = popen(command.c_str(), "r");
    if (!child) return -1;
    double seconds = -1;
    if (std::fscanf(child, "%lf %ld", &seconds, page_faults) != 2) seconds = -1;
    return pclose(child) == 0 ? seconds : -1;
}

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The child's side: one mount, timed from inside in CPU time of the thread (kernel time
// for page faults included; the machine's other work left out), and the page faults it
// took, on standard output.
int FirstMount(const char* path) {
    const long faults = MinorFaults();
    const double start = ThreadCpuSeconds();
    const bool mounted = MountArchive(path);
    const double took = ThreadCpuSeconds() - start;
    const long mount_faults = MinorFaults() - faults;
    if (!mounted || GetPackageManager().FindEntry(EntryName(kEntryCount - 1)) == nullptr) return 1;
    std::printf("%.9f %ld\n", took, mount_faults);
    return 0;
}

void BM_Mount20000Entries(benchmark::State& state) {
    const std::string path = Files().many_entries;
    for (auto _ : state) {
        state.PauseTiming();
        ResetPackageManager();
        state.ResumeTiming();
        benchmark::DoNotOptimize(MountArchive(path));
    }
    ResetPackageManager();
}
BENCHMARK(BM_Mount20000Entries)->Unit(benchmark::kMillisecond);

// The game mounts its archives once, at start-up, in a fresh process: cold caches, fresh
// heap pages, code not yet paged in. Each iteration starts a new copy of this program
// that mounts the archive once and reports the CPU time that took (see main).
void BM_FirstMount20000EntriesInANewProcess(benchmark::State& state) {
    const std::string path = Files().many_entries;
    long faults = 0;
    for (auto _ : state) {
        long page_faults = 0;
        const double seconds = TimeFirstMountInNewProcess(path, &page_faults);
        if (seconds < 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(seconds);
        faults += page_faults;
    }
    state.counters["page_faults"] =
        benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FirstMount20000EntriesInANewProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FindEntryByName(benchmark::State& state) {
    ResetPackageManager();
    MountArchive(Files().many_entries);
    std::vector<std::string> names;
    for (int i = 0; i < 1024; ++i) names.push_back(EntryName(i * 19 % kEntryCount));
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetPackageManager().FindEntry(names[next++ & 1023]));
    }
    ResetPackageManager();
}
BENCHMARK(BM_FindEntryByName);

void BM_OpenEntryByName(benchmark::State& state) {
    ResetPackageManager();
    MountArchive(Files().many_entries);
    const std::string name = EntryName(12345);
    for (auto _ : state) {
        CDataFile file;
        benchmark::DoNotOptimize(file.Open(name));
    }
    ResetPackageManager();
}
BENCHMARK(BM_OpenEntryByName);

void BM_Read4MbPlainFile(benchmark::State& state) {
    const std::string path = Files().plain_file;
    std::vector<uint8_t> buffer(kLargeEntrySize);
    for (auto _ : state) {
        CFileReader reader;
        reader.Open(path);
        reader.Read(buffer.data(), static_cast<uint32_t>(buffer.size()));
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kLargeEntrySize));
}
BENCHMARK(BM_Read4MbPlainFile)->Unit(benchmark::kMicrosecond);

void BM_Read4MbArchiveEntry(benchmark::State& state) {
    ResetPackageManager();
    MountArchive(Files().large_entry);
    std::vector<uint8_t> buffer(kLargeEntrySize);
    for (auto _ : state) {
        CDataFile file;
        file.Open("data/bgm/large.bin");
        file.GetReader()->Read(buffer.data(), static_cast<uint32_t>(buffer.size()));
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kLargeEntrySize));
    ResetPackageManager();
}
BENCHMARK(BM_Read4MbArchiveEntry)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kFirstMountArgument) == 0) return FirstMount(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
