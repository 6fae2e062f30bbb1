#include "frontend/playerdata/player_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <utility>

#include "engine/io/data_file.h"
#include "engine/io/diagnostics_name.h"
#include "engine/io/file_reader.h"
#include "engine/io/file_writer.h"
#include "engine/io/output_gate.h"
#include "frontend/playerdata/player_file_saves.h"
#include "platform/file_system.h"

PlayerFileRead TryReadPlayerFile(const std::string& path, size_t max_size,
                                 std::vector<uint8_t>* bytes, std::string* problem) {
    problem->clear();
    if (GetQueuedPlayerFileBytes(path, bytes)) return PlayerFileRead::kRead;
    CFileReader reader;
    if (!reader.Open(path)) {
        if (errno == ENOENT) return PlayerFileRead::kMissing;
        *problem = std::string("the file cannot be opened (") + std::strerror(errno) + ")";
        return PlayerFileRead::kNotOpened;
    }
    if (reader.GetSize() > max_size) {
        *problem = "the file is larger than any the game writes";
        return PlayerFileRead::kTooLarge;
    }
    if (!ReadRemainingBytes(reader, max_size, bytes)) {
        *problem = "the file cannot be read";
        return PlayerFileRead::kNotRead;
    }
    return PlayerFileRead::kRead;
}

bool ReadPlayerFile(const std::string& path, size_t max_size, std::vector<uint8_t>* bytes,
                    std::string* problem) {
    const PlayerFileRead read = TryReadPlayerFile(path, max_size, bytes, problem);
    if (read == PlayerFileRead::kNotOpened) problem->clear();
    return read == PlayerFileRead::kRead;
}

namespace {

std::mutex failureReportLock;
std::function<void(const std::string&)> failureReport;

}  // namespace

bool WritePlayerFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string error;
    if (WriteWholeFile(path, bytes.data(), bytes.size(), &error)) return true;
    std::function<void(const std::string&)> report;
    {
        std::lock_guard<std::mutex> lock(failureReportLock);
        report = failureReport;
    }
    if (report) {
        report(error);
    } else {
        std::fprintf(stderr, "%s: %s\n", DiagnosticsName(), error.c_str());
    }
    return false;
}

void SetPlayerFileWriteFailureReport(std::function<void(const std::string& error)> report) {
    std::lock_guard<std::mutex> lock(failureReportLock);
    failureReport = std::move(report);
}

void ReportPlayerFileProblem(std::string_view path, std::string_view problem) {
    std::fprintf(stderr, "%s: \"%s\": %s\n", DiagnosticsName(), OneLine(path).c_str(),
                 OneLine(problem).c_str());
}

std::string KeepDamagedFileAside(const std::string& path) {
    // A file the player keeps as a link is moved aside where the link leads, beside the file
    // it names: the link stays the player's, and the defaults saved next are written through
    // it. Only a file the game may write there is moved: a link to one of the program's own
    // files (an archive) leaves that file as it is.
    const platform::WritePlace place = platform::FindWritePlace(path);
    if (place.error != 0 || place.throughProcessFiles) return {};
    if (place.path != path && !GetOutputGate().CheckTarget(path).Accepted()) return {};
    constexpr int kMaxKeptCopies = 999;
    for (int copy = 1; copy <= kMaxKeptCopies; ++copy) {
        const std::string kept =
            place.path + ".damaged" + (copy > 1 ? "." + std::to_string(copy) : "");
        // A name a link holds, dangling or not, is the player's too: never replaced.
        if (platform::RenameFileToFreeName(place.path, kept)) return kept;
        if (errno != EEXIST) return {};
    }
    return {};
}
