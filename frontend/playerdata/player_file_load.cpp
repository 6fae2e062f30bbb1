/*
 * Loads a player file and decides what becomes of a refused one. LoadPlayerFileOrSettle runs both
 * steps in order: LoadPlayerFile sorts the read and decode into a load result and fills the
 * problem text, then SettleRefusedPlayerFile turns both into an outcome, moving a damaged file
 * aside. No state is kept between calls, so the caller has to carry LeftAlone to its later saves.
 */
#include "frontend/playerdata/player_file_load.h"

#include "frontend/playerdata/player_file.h"

PlayerFileLoad LoadPlayerFile(const std::string& path, size_t maxSize,
                              const PlayerFileDecoder& decode, std::string* problem) {
    std::vector<uint8_t> bytes;
    switch (TryReadPlayerFile(path, maxSize, &bytes, problem)) {
        case PlayerFileRead::kRead:
            break;
        case PlayerFileRead::kMissing:
            return PlayerFileLoad::kMissing;
        case PlayerFileRead::kNotOpened:
        case PlayerFileRead::kNotRead:
            return PlayerFileLoad::kUnreadable;
        // Settled as damaged without running the decoder, so an oversized file is moved aside too.
        case PlayerFileRead::kTooLarge:
            return PlayerFileLoad::kDamaged;
    }
    if (!decode(bytes, problem)) return PlayerFileLoad::kDamaged;
    // Only a taken file is reported here; a refused one gets its line from
    // SettleRefusedPlayerFile, which avoids reporting it twice.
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
        // An empty path is how KeepDamagedFileAside signals that the move failed.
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
    // Taken and missing files both arrive here with kNone, so only the load result tells them
    // apart.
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
