/*
 * Turns recorded matches into the bytes of a replay file and back. Writing goes from the recorder
 * through MakeReplayContents and EncodeReplayFile to the disk, on the calling thread or on the
 * saving thread. Reading into the recorder checks the data stamp first, then decodes into a
 * separate object, and the recorder adopts the records only when the whole decoding has worked.
 * EncodeRecord and DecodeRecord share one field order and must change together.
 */
#include "frontend/playerdata/replay_file.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "battle/stage/stage_background_table.h"
#include "engine/io/byte_reader.h"
#include "engine/io/byte_writer.h"
#include "frontend/playerdata/data_version_stamp.h"
#include "frontend/playerdata/player_file.h"
#include "frontend/playerdata/replay_file_name.h"
#include "frontend/system/limited_data_mode.h"

namespace {

void EncodeRecord(ByteWriter* out, const ReplayMatchRecord& record) {
    for (int player = 0; player < 2; ++player) {
        out->U8(record.character[player]);
        out->U8(record.palette[player]);
        // The count goes before the cards because decks vary in length; DecodeWords reads this
        // same form for decks and for inputs.
        out->U32(static_cast<std::uint32_t>(record.deck[player].size()));
        for (std::uint16_t card : record.deck[player]) out->U16(card);
        out->U8(record.side[player]);
        out->U8(record.control[player]);
        out->U8(record.keyOption[player]);
    }
    out->U8(record.difficulty);
    out->U8(record.stage);
    out->U8(record.music);
    out->U32(record.seed);
    out->U32(static_cast<std::uint32_t>(record.inputs.size()));
    for (std::uint16_t word : record.inputs) out->U16(word);
}

// A counted run of 16-bit words: the count against its cap and the bytes left first.
bool DecodeWords(ByteReader* in, std::uint32_t cap, std::deque<std::uint16_t>* out,
                 const std::string& what, std::string* problem) {
    std::uint32_t count = 0;
    if (!in->U32(&count)) {
        *problem = "the file ends before the count of " + what;
        return false;
    }
    if (count > cap) {
        *problem =
            what + " counts " + std::to_string(count) + " (at most " + std::to_string(cap) + ")";
        return false;
    }
    // Taken as one block, so a count larger than the rest of the file is refused before a single
    // word is stored. The count is widened before it is doubled, so the product is not worked out
    // in 32 bits where size_t is wider.
    const std::uint8_t* bytes = in->Take(std::size_t{count} * 2);
    if (!bytes) {
        *problem = what + " counts " + std::to_string(count) + " but the file ends after " +
                   std::to_string(in->Remaining() / 2);
        return false;
    }
    out->clear();
    for (std::size_t i = 0; i < count; ++i) {
        // Low byte first: bytes 0x2C 0x01 make 0x012C, which is 300.
        out->push_back(static_cast<std::uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8));
    }
    return true;
}

bool DecodeRecord(ByteReader* in, int index, ReplayMatchRecord* record, std::string* problem) {
    const std::string name = "match record " + std::to_string(index + 1);
    for (int player = 0; player < 2; ++player) {
        // These reads need no check of their own: if the file ends here, reading the deck's count
        // fails too and names the place.
        in->U8(&record->character[player]);
        in->U8(&record->palette[player]);
        const std::string deck = name + ": player " + std::to_string(player + 1) + "'s deck";
        if (!DecodeWords(in, kReplayMaxDeckCards, &record->deck[player], deck, problem)) {
            return false;
        }
        in->U8(&record->side[player]);
        in->U8(&record->control[player]);
        in->U8(&record->keyOption[player]);
    }
    in->U8(&record->difficulty);
    in->U8(&record->stage);
    in->U8(&record->music);
    in->U32(&record->seed);
    // Asked before the stage is judged, so that a file cut short is reported as such and not as
    // one with a wrong stage.
    if (in->Failed()) {
        *problem = "the file ends inside " + name;
        return false;
    }
    // The stage is stored as the signed byte the match settings hold. One the game does not
    // have was never recorded, and the battle would wait for ever for its backgrounds.
    const std::int8_t stage = static_cast<std::int8_t>(record->stage);
    // A stored byte of 255 is judged, and shown in the message, as -1.
    if (!IsStageId(stage)) {
        *problem = name + ": stage " + std::to_string(stage) + " is not a stage of the game";
        return false;
    }
    return DecodeWords(in, kReplayMaxInputCount, &record->inputs, name + "'s input words", problem);
}

// Refuses "..": every replay stays inside the folder its caller names.
bool ClimbsOut(std::string_view path) {
    // Compares whole parts between separators of either kind: "a/../b" and "a\..\b" climb out,
    // while "a..b/c" does not.
    std::size_t start = 0;
    // Start may equal the size, after a separator at the end: for "a/" the last part is empty, and
    // the loop then leaves by the break.
    while (start <= path.size()) {
        const std::size_t end = path.find_first_of("/\\", start);
        const std::string_view part = path.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == "..") return true;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::vector<std::uint8_t> EncodeReplayFile(const ReplayFileContents& contents) {
    ByteWriter out;
    out.U32(contents.stamp);
    out.Bytes(contents.header, kReplayHeaderSize);
    // The number of records is not written here. It must already stand in the header's count byte,
    // as MakeReplayContents puts it, because DecodeReplayFile reads as many records as that byte
    // says.
    for (const ReplayMatchRecord& record : contents.records) EncodeRecord(&out, record);
    return out.Take();
}

bool DecodeReplayFile(const std::uint8_t* data, std::size_t size, ReplayFileContents* out,
                      std::string* problem) {
    ByteReader in(data, size);
    // Filled aside and moved to out at the end, so a refused file leaves the caller's contents as
    // they were.
    ReplayFileContents read;
    in.U32(&read.stamp);
    in.Bytes(read.header, kReplayHeaderSize);
    if (in.Failed()) {
        *problem = "the file ends inside its header";
        return false;
    }
    const int count = read.header[kReplayHeaderRecordCount];
    if (count < 1 || count > kReplayMaxRecords) {
        *problem = "the file holds " + std::to_string(count) + " match records (1 to " +
                   std::to_string(kReplayMaxRecords) + " are possible)";
        return false;
    }
    read.records.resize(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        if (!DecodeRecord(&in, index, &read.records[static_cast<std::size_t>(index)], problem)) {
            return false;
        }
    }
    *out = std::move(read);
    return true;
}

// In limited data mode the whole stamp must match; otherwise the low 16 bits are enough. With an
// own stamp of 0x00010105, a file stamped 0x00020105 is accepted in the normal mode and refused in
// the limited one.
bool IsReplayStampAccepted(std::uint32_t stamp) {
    const std::uint32_t own = DataVersionStamp();
    if (IsLimitedDataMode()) return stamp == own;
    return (stamp & 0xFFFF) == (own & 0xFFFF);
}

// Does not judge the stamp: a replay from other data still loads, and a caller that cares must
// pass out->stamp to IsReplayStampAccepted.
bool LoadReplayContents(const std::string& path, ReplayFileContents* out, std::string* problem) {
    std::vector<std::uint8_t> bytes;
    if (!ReadPlayerFile(path, kReplayFileMaxSize, &bytes, problem)) return false;
    return DecodeReplayFile(bytes.data(), bytes.size(), out, problem);
}

namespace {

// The missing folders of the path; false, said on standard error, when they cannot be made.
bool MakeReplayFolder(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    // A false result alone is no failure, since create_directories also gives it for a folder that
    // already exists; only the error code tells them apart. A bare file name has no parent folder
    // and nothing to make.
    if (!folder.empty() && !std::filesystem::create_directories(folder, error) && error) {
        ReportPlayerFileProblem(folder.string(), "the folder cannot be made: " + error.message());
        return false;
    }
    return true;
}

}  // namespace

bool SaveReplayContents(const std::string& path, const ReplayFileContents& contents) {
    return MakeReplayFolder(path) && WritePlayerFile(path, EncodeReplayFile(contents));
}

bool MakeReplayContents(ReplayRecorder* recorder, ReplayFileContents* out) {
    const int count = recorder->GetLastStoredIndex() + 1;
    // Last stored index 2 gives 3 records to write; index -1 gives 0, so there is no replay and
    // the header stays untouched.
    if (count < 1 || count > recorder->GetRecordCount()) return false;
    const std::tm now = ReplayLocalTime();
    // The month counts from 0 in std::tm, so January is stored as 1. These bytes are set in the
    // recorder's own header and must be in place before it is copied below.
    recorder->SetHeaderByte(kReplayHeaderMonth, static_cast<std::uint8_t>(now.tm_mon + 1));
    recorder->SetHeaderByte(kReplayHeaderDay, static_cast<std::uint8_t>(now.tm_mday));
    recorder->SetHeaderByte(kReplayHeaderRecordCount, static_cast<std::uint8_t>(count));
    recorder->SetHeaderByte(kReplayHeaderRecordedPlayers, recorder->GetRecordedSources());
    out->stamp = DataVersionStamp();
    std::copy(recorder->GetHeader(), recorder->GetHeader() + kReplayHeaderSize, out->header);
    out->records = recorder->CopyRecords();
    // Drops records after the last stored one, so that the list agrees with the count byte in the
    // header.
    out->records.resize(static_cast<std::size_t>(count));
    return true;
}

namespace {

// The program's recorder's replay for path, with its folder made; false when nothing is to
// be written there.
bool PrepareReplayFile(const std::string& path, ReplayFileContents* contents) {
    if (path.empty()) return false;
    if (ClimbsOut(path)) {
        ReportPlayerFileProblem(path, "a replay is never written outside its folder");
        return false;
    }
    // The order matters: the path is checked before the recorder's header is changed, and the
    // folder is made last, so that none appears when there is no match to write.
    return MakeReplayContents(GetReplayRecorder(), contents) && MakeReplayFolder(path);
}

}  // namespace

bool WriteReplayFile(const std::string& path) {
    ReplayFileContents contents;
    return PrepareReplayFile(path, &contents) && WritePlayerFile(path, EncodeReplayFile(contents));
}

SaveTicket SaveReplayFileLater(const std::string& path) {
    ReplayFileContents contents;
    // An empty ticket reads as failed, so the caller learns at once that nothing was queued.
    if (!PrepareReplayFile(path, &contents)) return {};
    // The contents are a copy and are encoded here, so the recorder can go on to other matches
    // while the write waits.
    return SavePlayerFileLater(path, EncodeReplayFile(contents));
}

bool LoadReplayIntoRecorder(const std::string& path, std::string* problem) {
    ReplayRecorder* recorder = GetReplayRecorder();
    // Cleared first: after any failure below, the recorder names no file, while the records it
    // held are left alone.
    recorder->SetFilePath("");
    std::vector<std::uint8_t> bytes;
    if (!ReadPlayerFile(path, kReplayFileMaxSize, &bytes, problem)) return false;
    // The stamp is read by itself before the full decoding, so a replay from another version is
    // named as that and not as a damaged file.
    ByteReader stamp_reader(bytes.data(), bytes.size());
    std::uint32_t stamp = 0;
    stamp_reader.U32(&stamp);
    if (!IsReplayStampAccepted(stamp)) {
        *problem = "the replay was made by another version (stamp " + std::to_string(stamp) + ")";
        return false;
    }
    ReplayFileContents contents;
    if (!DecodeReplayFile(bytes.data(), bytes.size(), &contents, problem)) return false;
    // From here nothing can be refused, so the path and the records change together.
    recorder->SetFilePath(path);
    recorder->AdoptFileContents(contents.header, std::move(contents.records));
    return true;
}

bool ReadReplayFile(const std::string& path) {
    std::string problem;
    if (LoadReplayIntoRecorder(path, &problem)) return true;
    // The reason may be empty, as when reading fails with nothing to tell; the caller then gets
    // only the false.
    if (!problem.empty()) ReportPlayerFileProblem(path, problem);
    return false;
}
