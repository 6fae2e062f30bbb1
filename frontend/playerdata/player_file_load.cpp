#include "frontend/playerdata/player_file_load.h"

#include "frontend/playerdata/player_file.h"
#include "frontend/playerdata/player_file_saves.h"

namespace {

// What the file holds once the saves queued so far are written: a file read while its save is
// still on the way (the defaults that one seat's reload saves in place of a damaged profile,
// read again by the other seat that names it) is read as that save leaves it, as it would be
// read from the disk a moment later.
PlayerFileRead ReadAsSaved(const std::string& path, size_t maxSize, std::vector<uint8_t>* bytes,
                           std::string* problem) {
    if (!GetQueuedPlayerFileBytes(path, bytes)) {
        return TryReadPlayerFile(path, maxSize, bytes, problem);
    }
    problem->clear();
    return PlayerFileRead::kRead;
}

}  // namespace

PlayerFileLoad LoadPlayerFile(const std::string& path, size_t maxSize,
                              const PlayerFileDecoder& decode, std::string* problem) {
    std::vector<uint8_t> bytes;
    switch (ReadAsSaved(path, maxSize, &bytes, problem)) {
        case PlayerFileRead::kRead:
            break;
        case PlayerFileRead::kMissing:
            return PlayerFileLoad::kMissing;
        case PlayerFileRead::kNotOpened:
        case PlayerFileRead::kNotRead:
            return PlayerFileLoad::kUnreadable;
        case PlayerFileRead::kTooLarge:
            return PlayerFileLoad::kDamaged;
    }
    if (!decode(bytes, problem)) return PlayerFileLoad::kDamaged;
    if (!problem->empty()) ReportPlayerFileProblem(path, *problem);
    return PlayerFileLoad::kTaken;
}

PlayerFileOutcome SettleRefusedPlayerFile(const std::string& path, PlayerFileLoad load,
                                          const std::string& problem, std::string_view fresh) {
    PlayerFileOutcome outcome;
    const std::string instead(fresh);
    if (load == PlayerFileLoad::kUnreadable) {
        ReportPlayerFileProblem(path, problem + "; it stays as it is, and this run uses " +
                                          instead + " and saves nothing over it");
        outcome.refusal = PlayerFileRefusal::kUnreadable;
    } else if (load == PlayerFileLoad::kDamaged) {
        // What stands in for it takes the file's place at its first save, so it is kept
        // aside first; one that cannot be moved is never written over.
        outcome.keptAside = KeepDamagedFileAside(path);
        if (outcome.keptAside.empty()) {
            ReportPlayerFileProblem(path, problem +
                                              "; it cannot be moved aside, so it stays as it is "
                                              "and this run uses " +
                                              instead + " and saves nothing over it");
            outcome.refusal = PlayerFileRefusal::kDamagedStuck;
        } else {
            ReportPlayerFileProblem(path, problem + "; kept as \"" + outcome.keptAside + "\" and " +
                                              instead + " used in its place");
            outcome.refusal = PlayerFileRefusal::kKeptAside;
        }
    }
    return outcome;
}

bool LoadPlayerFileOrSettle(const std::string& path, size_t maxSize,
                            const PlayerFileDecoder& decode, std::string_view fresh,
                            PlayerFileOutcome* outcome) {
    std::string problem;
    const PlayerFileLoad load = LoadPlayerFile(path, maxSize, decode, &problem);
    *outcome = SettleRefusedPlayerFile(path, load, problem, fresh);
    return load == PlayerFileLoad::kTaken;
}
