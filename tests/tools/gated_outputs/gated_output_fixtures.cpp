/*
 * Builds the two kinds of folder the table's cases work with: a scratch folder of small inputs,
 * and a program folder laid out like an install. Plain text goes straight to disk, while pictures,
 * patterns, layouts, profiles and replays are encoded in memory by the project's writers and then
 * saved as bytes. The program folder takes its programs and archives from an existing build, so
 * that build has to be there first; the player's files in it are made here.
 */
#include "tools/gated_outputs/gated_output_fixtures.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "devtools/battle/character_pattern_writer.h"
#include "devtools/effects/pattern_writer.h"
#include "devtools/io/archive_writer.h"
#include "devtools/layout/design_writer.h"
#include "engine/image/bmp_image.h"
#include "engine/image/image_data.h"
#include "frontend/playerdata/data_version_stamp.h"
#include "frontend/playerdata/profile.h"
#include "frontend/playerdata/replay_file.h"
#include "frontend/system/game_system.h"

namespace {

// Makes the missing parent folders first, so a caller can name a nested path such as
// "packme/a.txt" directly. An existing file is replaced.
void WriteText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Unlike WriteText, this makes no folders: the parent must exist already, or the stream fails to
// open and nothing is written or reported.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// An 8 by 4 red picture of 24 bits.
std::vector<std::uint8_t> RedPicture() {
    ImageData image;
    image.depth = 24;
    // The stride is counted in pixels here, equal to the width, so rows follow each other without
    // padding.
    image.width = image.stride = 8;
    image.height = 4;
    const std::uint32_t red = 0xFFFF0000u;
    for (int i = 0; i < 8 * 4; ++i) {
        // Each pixel takes four bytes although the depth is 24, 8 * 4 * 4 = 128 in all. They are
        // copied in the machine's byte order: 00 00 FF FF on a little-endian one.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&red);
        image.pixels.insert(image.pixels.end(), bytes, bytes + 4);
    }
    return EncodeBmpImage(image, nullptr);
}

// A versus match of two fighters the sim has, 200 frames of both players standing.
std::vector<std::uint8_t> SimReplay() {
    ReplayFileContents replay;
    replay.stamp = kDataVersionFull;
    replay.header[kReplayHeaderGameMode] = kGameModeVersusPlayer;
    // Has to agree with the single record appended to `records` below.
    replay.header[kReplayHeaderRecordCount] = 1;
    replay.header[kReplayHeaderRecordedPlayers] = 3;
    ReplayMatchRecord& match = replay.records.emplace_back();
    match.character[1] = 1;
    match.side[1] = 1;
    match.stage = 12;
    match.seed = 7;
    // One input word for each player in each frame: 200 * 2 = 400, all zero for no input.
    match.inputs.assign(400, 0);
    return EncodeReplayFile(replay);
}

// A hard link of `from` at `to`, or a copy where no link can be made.
void LinkOrCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Taking the error code keeps a failed link from throwing, so the copy gets its turn. The copy
    // does throw, for instance when `from` is missing or `to` already exists.
    std::error_code error;
    std::filesystem::create_hard_link(from, to, error);
    if (error) std::filesystem::copy_file(from, to);
}

}  // namespace

// Paths are relative to the program folder, and MakeOwnProgramFolder has to provide each of them.
// The order matters a little: the table picks how a case spells a file from its index here.
const char* const kOwnProgramFiles[7] = {
    "zk482a.dat",   "predecessor/zk309a.dat", "configex482.ini",    "config482.dat",
    "score482.dat", "profile/profile1p.pf",   "replay/vs/0001.rep",
};

void MakeOwnProgramFolder(const std::string& folder, const std::string& build) {
    namespace fs = std::filesystem;
    fs::create_directories(folder + "/predecessor");
    for (const fs::directory_entry& entry : fs::directory_iterator(build)) {
        const std::string name = entry.path().filename().string();
        // rfind at position 0 is a prefix test: "zk482a.dat" passes, "configex482.ini" does not
        // and is copied separately below.
        if (entry.is_regular_file() &&
            (name.rfind("velmora", 0) == 0 || name.rfind("zk482", 0) == 0))
            LinkOrCopy(entry.path(), folder + "/" + name);
    }
    for (const char* standIn : {"zk309a.dat", "zk309b.dat"})
        LinkOrCopy(build + "/predecessor/" + standIn, folder + "/predecessor/" + standIn);
    // Always a copy, so this file never shares its data with the build's, as a hard-linked one
    // does.
    fs::copy_file(build + "/configex482.ini", folder + "/configex482.ini");
    // What the player's files hold matters not: every output pointed at one is refused before
    // the game or the tool reads it.
    WriteText(folder + "/config482.dat", "the player's settings\n");
    WriteText(folder + "/score482.dat", "the player's progress\n");
    Profile profile;
    profile.SetDefaults();
    // WriteBytes needs this folder to exist; the same holds for "replay/vs" below.
    fs::create_directories(folder + "/profile");
    WriteBytes(folder + "/profile/profile1p.pf", profile.Encode());
    fs::create_directories(folder + "/replay/vs");
    WriteBytes(folder + "/replay/vs/0001.rep", SimReplay());
}

void WriteGatedOutputFixtures(const std::string& folder) {
    // Being first, this also creates `folder` itself, which the WriteBytes calls below rely on.
    WriteText(folder + "/quit.txt", "0 quit\n");
    WriteText(folder + "/notes.txt", "not a file of the game's\n");

    WriteBytes(folder + "/picture.bmp", RedPicture());
    CDesignWriter layout;
    layout.AddSprite(0, layout.AddTexture("picture.bmp", {0, 0, 8, 4}), 100, 50);
    WriteBytes(folder + "/layout.dat", layout.Bytes());
    PatternWriter effect;
    effect.AddTexture("picture.bmp");
    effect.BeginSequence(1);
    PatternWriter::Frame effectFrame;
    // A 2 by 2 cut, small enough to lie within the 8 by 4 picture.
    effectFrame.rectWidth = effectFrame.rectHeight = 2;
    effect.AddFrame(effectFrame);
    WriteBytes(folder + "/effect.pat", effect.Bytes());
    CharacterPatternWriter fighter;
    fighter.AddImage("picture.bmp");
    fighter.BeginAction(1);
    CharacterPatternWriter::Frame fighterFrame;
    fighterFrame.rectWidth = fighterFrame.rectHeight = 2;
    fighter.AddFrame(fighterFrame);
    WriteBytes(folder + "/fighter.pat", fighter.Bytes());
    WriteText(folder + "/timeline.txt", "rect:1,10,10,0,0,1\nend:4\n");
    WriteText(folder + "/scenario.txt", "Hello@\n");
    WriteText(folder + "/sim_script.txt", "0 1 8\n3 2 14\n");
    WriteBytes(folder + "/sim.rep", SimReplay());
    WriteText(folder + "/packme/a.txt", "packed\n");
    // Stored as they are, so each comes back under its own name.
    std::string ignored;
    // The second entry bears the archive's own name, so unpacking into the archive's folder aims
    // at the very file being read.
    WriteArchive(folder + "/arch.dat",
                 {{"a.txt", {'a', '\n'}}, {"arch.dat", {'e', 'n', 't', 'r', 'y'}}}, &ignored);
    WriteArchive(folder + "/game.dat", {{"zk482a.dat", {'z', 'k', '\n'}}}, &ignored);
    Profile profile;
    profile.SetDefaults();
    WriteBytes(folder + "/p.pf", profile.Encode());
    WriteText(folder + "/data/csv/t.csv", "1,2\n");
}
