#include "frontend/playerdata/config_data.h"

#include <algorithm>
#include <utility>

#include "engine/io/byte_reader.h"
#include "engine/io/byte_writer.h"
#include "frontend/playerdata/data_version_stamp.h"
#include "frontend/playerdata/player_file.h"

namespace {

constexpr uint32_t kDefaultPort = 10800;

void WriteText(ByteWriter* out, const std::string& text, uint32_t cap) {
    const auto length = static_cast<uint32_t>(std::min<size_t>(text.size(), cap));
    out->U32(length);
    out->Bytes(text.data(), length);
}

// The text of a stored field: its bytes up to the first zero byte.
std::string TextUpToZero(const uint8_t* bytes, size_t length) {
    const auto* text = reinterpret_cast<const char*>(bytes);
    return std::string(text, std::find(text, text + length, '\0'));
}

// Walks the file in field order over a copy of the record; the copy becomes the record
// unless the file is refused.
class ConfigDecoder {
  public:
    ConfigDecoder(const uint8_t* data, size_t size, ConfigData* config)
        : in_(data, size), config_(config), next_(*config) {}

    ConfigDecodeResult Run() {
        result_.accepted = true;
        Decode();
        if (result_.accepted) *config_ = std::move(next_);
        return std::move(result_);
    }

  private:
    void Decode() {
        if (!in_.U32(&result_.stamp)) return Truncated("the version stamp");
        for (std::string& name : next_.profileFile) {
            std::string text;
            if (!Text(kConfigNameCap, "a profile file name", &text)) return;
            // A stored length of 0 keeps the current name.
            if (!text.empty() || !stored_empty_) name = text;
        }
        if (!Fixed(&next_.hostPort, 0xFFFF, "the host port")) return;
        for (uint16_t& number : next_.address) {
            if (!Fixed(&number, 255, "an address number")) return;
        }
        if (!Fixed(&next_.port, 0xFFFF, "the port")) return;
        uint32_t count = 0;
        if (!in_.U32(&count)) return Truncated("the history count");
        // A longer history than the writer makes is read through, its first entries kept, so
        // the settings after it still load. Every entry takes bytes: the loop ends with the file.
        if (count > kConfigHistoryCap) {
            Note("history count " + std::to_string(count) + " is over its limit; the first " +
                 std::to_string(kConfigHistoryCap) + " entries are kept");
        }
        for (uint32_t i = 0; i < count; ++i) {
            std::string entry;
            if (!Text(kConfigHistoryEntryCap, "a history entry", &entry)) return;
            if (!entry.empty() && i < kConfigHistoryCap) next_.connectionHistory.push_back(entry);
        }
        for (uint8_t& byte : next_.reservedBytes) {
            if (!Fixed(&byte, 0xFF, "a reserved byte")) return;
        }
        if (!Fixed(&next_.reservedWord, 0xFFFFFFFF, "the reserved word")) return;
        if (!Fixed(&next_.difficulty, 3, "the difficulty")) return;
        if (!Fixed(&next_.musicVolume, 100, "the music volume")) return;
        if (!Fixed(&next_.soundVolume, 100, "the sound-effect volume")) return;
        if (!Fixed(&next_.fullScreen, 1, "the full-screen flag")) return;
        if (!Fixed(&next_.frameSkip, 1, "the frame-skip flag")) return;
        if (!Fixed(&next_.showFrameRate, 1, "the frame-rate flag")) return;
        if (!Fixed(&next_.replaySaving, kReplaySaveAsk, "the replay-saving rule")) return;
        // Bytes after the last setting are no part of any settings file the game writes: the
        // file is taken and the next save leaves them out, so they are said, as a profile's
        // bytes after its last deck are.
        if (in_.Remaining() != 0) {
            Note(std::to_string(in_.Remaining()) + " bytes after the last setting are ignored");
        }
    }

    // A length-prefixed text; false when decoding stops.
    bool Text(uint32_t cap, const char* what, std::string* text) {
        uint32_t length = 0;
        if (!in_.U32(&length)) {
            Truncated(what);
            return false;
        }
        if (length > cap) {
            Refused(std::string(what) + " of " + std::to_string(length) + " bytes");
            return false;
        }
        const uint8_t* bytes = in_.Take(length);
        if (!bytes) {
            Truncated(what);
            return false;
        }
        stored_empty_ = length == 0;
        *text = TextUpToZero(bytes, length);
        return true;
    }

    // A fixed-width field, kept as it was when out of range; false when the file ended.
    template <typename T>
    bool Fixed(T* field, uint32_t max, const char* what) {
        uint32_t value = 0;
        bool read = false;
        if constexpr (sizeof(T) == 1) {
            uint8_t byte = 0;
            read = in_.U8(&byte);
            value = byte;
        } else if constexpr (sizeof(T) == 2) {
            uint16_t word = 0;
            read = in_.U16(&word);
            value = word;
        } else {
            read = in_.U32(&value);
        }
        if (!read) {
            Truncated(what);
            return false;
        }
        if (value > max) {
            Note(std::string(what) + " " + std::to_string(value) + " is out of range");
        } else {
            *field = static_cast<T>(value);
        }
        return true;
    }

    // The game only ever writes the file whole, and it has had one layout: a file that ends
    // early was damaged after it was written.
    void Truncated(const char* what) { Refuse(std::string("the file ends in ") + what); }
    void Refused(const std::string& what) { Refuse(what + " is over its limit"); }
    void Refuse(std::string problem) {
        result_.accepted = false;
        result_.problem = std::move(problem);
    }
    // Keeps the first problem: one line per file.
    void Note(const std::string& problem) {
        if (result_.problem.empty()) result_.problem = problem;
    }

    ByteReader in_;
    ConfigData* config_;
    ConfigData next_;
    ConfigDecodeResult result_;
    bool stored_empty_ = false;
};

}  // namespace

ConfigData::ConfigData()
    : profileFile{"Profile1P.dat", "Profile2P.dat"},
      hostPort(kDefaultPort),
      address{192, 168, 0, 1},
      port(kDefaultPort),
      reservedBytes{1, 1, 1},
      reservedWord(1),
      difficulty(1),
      musicVolume(100),
      soundVolume(100),
      fullScreen(0),
      frameSkip(0),
      showFrameRate(0),
      replaySaving(kReplaySaveAsk) {}

std::vector<uint8_t> EncodeConfigData(const ConfigData& config, uint32_t stamp) {
    ByteWriter out;
    out.U32(stamp);
    for (const std::string& name : config.profileFile) WriteText(&out, name, kConfigNameCap);
    out.U32(config.hostPort);
    for (uint16_t number : config.address) out.U16(number);
    out.U32(config.port);
    const auto count =
        static_cast<uint32_t>(std::min<size_t>(config.connectionHistory.size(), kConfigHistoryCap));
    out.U32(count);
    for (uint32_t i = 0; i < count; ++i) {
        WriteText(&out, config.connectionHistory[i], kConfigHistoryEntryCap);
    }
    out.Bytes(config.reservedBytes, sizeof(config.reservedBytes));
    out.U32(config.reservedWord);
    out.U32(config.difficulty);
    out.U32(config.musicVolume);
    out.U32(config.soundVolume);
    out.U8(config.fullScreen);
    out.U8(config.frameSkip);
    out.U8(config.showFrameRate);
    out.U8(config.replaySaving);
    return out.Take();
}

ConfigDecodeResult DecodeConfigData(const uint8_t* data, size_t size, ConfigData* config) {
    return ConfigDecoder(data, size, config).Run();
}

bool ConfigData::WriteTo(const std::string& path, uint32_t stamp) const {
    return !fileLeftAlone && WritePlayerFile(path, EncodeConfigData(*this, stamp));
}

bool ConfigData::ReadFrom(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::string problem;
    if (!ReadPlayerFile(path, kConfigFileMaxSize, &bytes, &problem)) {
        if (!problem.empty()) ReportPlayerFileProblem(path, problem);
        return false;
    }
    const ConfigDecodeResult result = DecodeConfigData(bytes.data(), bytes.size(), this);
    if (!result.problem.empty()) ReportPlayerFileProblem(path, result.problem);
    return result.accepted;
}

bool ConfigData::Write() const {
    return WriteTo(kConfigFileName, DataVersionStamp());
}

bool ConfigData::Read() {
    return ReadFrom(kConfigFileName);
}

bool ReadConfigFileFrom(const std::string& path, ConfigData* config, PlayerFileOutcome* outcome) {
    const auto decode = [config](const std::vector<uint8_t>& bytes, std::string* problem) {
        ConfigDecodeResult result = DecodeConfigData(bytes.data(), bytes.size(), config);
        *problem = std::move(result.problem);
        return result.accepted;
    };
    const bool taken =
        LoadPlayerFileOrSettle(path, kConfigFileMaxSize, decode, "the default settings", outcome);
    config->fileLeftAlone = outcome->LeftAlone();
    return taken;
}

SaveTicket SaveConfigFileLater(const std::string& path, const ConfigData& config) {
    if (config.fileLeftAlone) return {};
    return SavePlayerFileLater(path, EncodeConfigData(config, DataVersionStamp()));
}
