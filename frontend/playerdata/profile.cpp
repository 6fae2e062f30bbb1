/*
 * Holds a player's key maps, device and decks and moves them to and from one fixed byte layout.
 * Encode and Decode share that layout and must change together; Load, Save and SaveLater add the
 * file name and the disk. The free functions at the end pick between a file and the defaults. When
 * a file must stay as it is they set fileLeftAlone, and TakeSaveName then refuses every Save and
 * SaveLater until a load or SetDefaults clears it.
 */
#include "frontend/playerdata/profile.h"

#include <string_view>

#include "engine/io/byte_reader.h"
#include "engine/io/byte_writer.h"
#include "engine/io/csv_table.h"
#include "engine/render/texture_manager.h"
#include "engine/text/text_renderer.h"
#include "frontend/playerdata/menu_text_style.h"
#include "frontend/playerdata/player_file.h"
#include "frontend/playerdata/safe_file_name.h"
#include "frontend/playerdata/shift_jis_cut.h"

namespace {

// Trimmed off a file name to show it.
constexpr size_t kProfileExtensionLength = sizeof(kProfileExtension) - 1;
constexpr int kNameTextureWidth = 256;
constexpr int kNameTextureHeight = 64;
constexpr int kNameSpriteHeight = 32;
constexpr int kNameFontHeight = 14;

// DirectInput key codes of the default keyboard map.
constexpr int32_t kKeyUp = 200;
constexpr int32_t kKeyDown = 208;
constexpr int32_t kKeyLeft = 203;
constexpr int32_t kKeyRight = 205;
constexpr int32_t kDefaultKeyButtons[8] = {44, 45, 46, 30, 31, 32, 16, 0};  // Z X C A S D Q

void WriteKeyConfig(ByteWriter* out, const KeyConfig& config) {
    out->U8(static_cast<uint8_t>(config.device));
    out->Bytes(config.padding, sizeof(config.padding));
    for (int32_t code : {config.up, config.down, config.left, config.right}) {
        out->U32(static_cast<uint32_t>(code));
    }
    for (int32_t code : config.buttons) out->U32(static_cast<uint32_t>(code));
}

bool ReadKeyConfig(ByteReader* in, KeyConfig* config) {
    uint8_t device = 0;
    // The single reads go unchecked; the reader is asked once, after the last of them, whether it
    // ran out of bytes.
    in->U8(&device);
    config->device = static_cast<int8_t>(device);
    in->Bytes(config->padding, sizeof(config->padding));
    uint32_t code = 0;
    for (int32_t* field : {&config->up, &config->down, &config->left, &config->right}) {
        in->U32(&code);
        *field = static_cast<int32_t>(code);
    }
    for (int32_t& button : config->buttons) {
        in->U32(&code);
        button = static_cast<int32_t>(code);
    }
    return !in->Failed();
}

std::string ProfilePath(const std::string& name) {
    return std::string(kProfileFolder) + "/" + name;
}

const CardDeck& EmptyDeck() {
    static const CardDeck empty;
    return empty;
}

// The decoder keeps the bare pointer, so it must not be used after the profile is gone.
PlayerFileDecoder DecoderOf(Profile* profile) {
    return [profile](const std::vector<uint8_t>& bytes, std::string* problem) {
        return profile->Decode(bytes.data(), bytes.size(), problem);
    };
}

// The profile was read from the file of that name.
void NameLoadedProfile(Profile* profile, const std::string& name) {
    profile->fileName = name;
    profile->fileLeftAlone = false;
    profile->UpdateDisplayName();
}

// The defaults stand in for the file of that name, which they may replace or must leave alone.
void GiveDefaultsFor(Profile* profile, const std::string& name, bool leftAlone) {
    // Comes first, because it clears the file name and the left-alone flag that the next lines
    // set.
    profile->SetDefaults();
    profile->fileName = name;
    profile->fileLeftAlone = leftAlone;
    profile->UpdateDisplayName();
}

// Writes the profile's defaults as the file of that name.
void SaveDefaults(Profile* profile, const std::string& name, DefaultProfileWrite write) {
    if (write == DefaultProfileWrite::kNow) {
        profile->Save(name.c_str());
    } else {
        profile->SaveLater(name.c_str());
    }
}

}  // namespace

Profile::Profile() : keyboardMap{}, padMap{} {
    binding.manager = &inputManager;
    binding.keySet = 0;
    inputManager.SetExternalWord(0);
    inputManager.SetExternalFeed(false);
}

Profile::~Profile() = default;

void Profile::SetDefaults() {
    fileName.clear();
    displayName.clear();
    fileLeftAlone = false;

    keyboardMap = KeyConfig{};
    // The map was reset just above, so nothing of an earlier profile stays in it when one object
    // is used for several files.
    keyboardMap.device = kKeyConfigKeyboard;
    keyboardMap.up = kKeyUp;
    keyboardMap.down = kKeyDown;
    keyboardMap.left = kKeyLeft;
    keyboardMap.right = kKeyRight;
    for (int i = 0; i < kInputButtonCount; ++i) keyboardMap.buttons[i] = kDefaultKeyButtons[i];

    // Joystick buttons 0 to 6 on buttons 1 to 7; the stick gives the directions.
    padMap = KeyConfig{};
    padMap.device = 0;
    for (int i = 0; i < 7; ++i) padMap.buttons[i] = i;

    binding.keySet = 0;
    // Only the stored byte changes here; the input manager gets a key map when SetDevice is
    // called.
    device = kProfileDeviceKeyboard;

    for (int character = 0; character < kPlayableCharacterCount; ++character) {
        // The table is read once for each character and the result copied to all its slots.
        CardDeck deck;
        LoadDefaultDeck(&deck, character);
        for (CardDeck& slot : decks[character]) slot = deck;
    }
}

std::vector<uint8_t> Profile::Encode() const {
    ByteWriter out;
    WriteKeyConfig(&out, keyboardMap);
    WriteKeyConfig(&out, padMap);
    out.U8(binding.keySet);
    out.U8(device);
    for (const auto& character : decks) {
        for (const CardDeck& deck : character) {
            // The count is one byte: a longer deck is stored as its first size mod 256 cards.
            const auto count = static_cast<uint8_t>(deck.size());
            out.U8(count);
            // Runs to the stored count and not to the deck's size, so that the count and the cards
            // after it agree: a deck of 300 cards stores count 44 and 44 cards. Otherwise Decode
            // would lose its place in the decks that follow.
            for (size_t i = 0; i < count; ++i) out.U16(deck[i]);
        }
    }
    return out.Take();
}

bool Profile::Decode(const uint8_t* data, size_t size, std::string* problem) {
    problem->clear();
    ByteReader in(data, size);
    KeyConfig keyboard{};
    KeyConfig pad{};
    uint8_t key_option = 0;
    uint8_t new_device = 0;
    ReadKeyConfig(&in, &keyboard);
    ReadKeyConfig(&in, &pad);
    in.U8(&key_option);
    in.U8(&new_device);
    if (in.Failed()) {
        *problem = "the file ends inside the key maps";
        return false;
    }
    // The decks are gathered here and the key maps in locals; the members are assigned only after
    // the last deck has been read, so a file cut short at deck 80 changes nothing.
    std::vector<CardDeck> read_decks;
    read_decks.reserve(kPlayableCharacterCount * kProfileDeckSlots);
    for (int index = 0; index < kPlayableCharacterCount * kProfileDeckSlots; ++index) {
        uint8_t count = 0;
        const uint8_t* ids = in.U8(&count) ? in.Take(size_t{count} * 2) : nullptr;
        if (!ids) {
            *problem = "the file ends inside deck " + std::to_string(index + 1) + " of 80";
            return false;
        }
        CardDeck& deck = read_decks.emplace_back();
        // The low byte comes first: bytes 0x34 0x12 make card 0x1234.
        for (size_t i = 0; i < count; ++i) {
            deck.push_back(static_cast<uint16_t>(ids[2 * i] | ids[2 * i + 1] << 8));
        }
    }
    // Bytes after the last deck are no part of any profile the game writes: the profile is
    // taken, and the caller says that they were left out.
    if (in.Remaining() != 0) {
        *problem = std::to_string(in.Remaining()) + " bytes after the last deck are ignored";
    }
    keyboardMap = keyboard;
    padMap = pad;
    binding.keySet = key_option;
    device = new_device;
    // The list runs through the slots of one character before the next, as Encode writes them:
    // character 2, slot 1 is index 2 * 4 + 1 = 9, named deck 10 in the messages above.
    auto next = read_decks.begin();
    for (auto& character : decks) {
        for (CardDeck& deck : character) deck = std::move(*next++);
    }
    // True even when a problem was noted for extra bytes, so callers must go by the result and not
    // by whether the text is empty.
    return true;
}

bool Profile::ReadFrom(const std::string& path) {
    std::vector<uint8_t> bytes;
    std::string problem;
    if (!ReadPlayerFile(path, kProfileFileMaxSize, &bytes, &problem)) {
        // An empty problem means a failure with nothing to tell, which is passed on without a
        // message.
        if (!problem.empty()) ReportPlayerFileProblem(path, problem);
        return false;
    }
    const bool decoded = Decode(bytes.data(), bytes.size(), &problem);
    // Reported whether or not decoding worked, since a profile that is taken may still carry the
    // note on ignored bytes.
    if (!problem.empty()) ReportPlayerFileProblem(path, problem);
    return decoded;
}

bool Profile::WriteTo(const std::string& path) const {
    return WritePlayerFile(path, Encode());
}

bool Profile::Load(const std::string& name) {
    const std::string safe = MakeSafeFileName(name);
    // The file name and display name are changed only after the read has worked, so a failed load
    // leaves the profile under its old name.
    if (safe.empty() || !ReadFrom(ProfilePath(safe))) return false;
    NameLoadedProfile(this, safe);
    return true;
}

bool Profile::TakeSaveName(const char* name) {
    // Tested before the name is taken, so a refused save does not rename the profile.
    if (fileLeftAlone) return false;
    if (name) fileName = MakeSafeFileName(name);
    if (fileName.empty()) return false;
    UpdateDisplayName();
    return true;
}

bool Profile::Save(const char* name) {
    return TakeSaveName(name) && WriteTo(ProfilePath(fileName));
}

SaveTicket Profile::SaveLater(const char* name) {
    if (!TakeSaveName(name)) return {};
    // TakeSaveName has to run first, as it sets the fileName used here.
    return SavePlayerFileLater(ProfilePath(fileName), Encode());
}

bool Profile::Reload() {
    // Load makes its own copy of the name before it assigns fileName, so passing the member itself
    // does no harm. Bindings and decks not saved since are replaced by those in the file.
    return Load(fileName);
}

// The result is never null: a character or slot out of range gives one shared empty deck.
// Otherwise it points into this profile, so later changes to the deck show through it; pass out to
// get a copy that stays.
const CardDeck* Profile::GetDeck(CardDeck* out, int character, int slot) {
    const bool valid = character >= 0 && character < kPlayableCharacterCount && slot >= 0 &&
                       slot < kProfileDeckSlots;
    const CardDeck& deck = valid ? decks[character][slot] : EmptyDeck();
    if (out) *out = deck;
    return &deck;
}

void Profile::LoadDefaultDeck(CardDeck* out, int character) {
    if (!out) return;
    out->clear();
    CCsvTable table;
    table.Load(std::string("data/csv/") + GetCharacterFolderName(character) + "/deck.csv");
    // Adds 20 cards whatever the table holds, each cut to 16 bits, so a default deck has a fixed
    // size.
    for (size_t i = 0; i < kDefaultDeckSize; ++i) {
        out->push_back(static_cast<uint16_t>(table.ReadInt()));
    }
}

void Profile::SetDevice(uint8_t new_device) {
    device = new_device;
    if (new_device == kProfileDeviceKeyboard) {
        inputManager.SetKeyConfig(keyboardMap);
        return;
    }
    // Choosing a joystick changes the pad map itself, so the choice is saved with it. Choosing the
    // keyboard returns above and leaves the pad map's last joystick in place.
    padMap.device = static_cast<int8_t>(new_device);
    inputManager.SetKeyConfig(padMap);
}

void Profile::UpdateDisplayName() {
    // Takes off the last three bytes without looking at them: "abc.pf" shows as "abc", and a name
    // of three bytes or fewer shows as nothing.
    displayName = fileName.substr(0, fileName.size() > kProfileExtensionLength
                                         ? fileName.size() - kProfileExtensionLength
                                         : 0);
    CutShiftJisText(&displayName, kProfileDisplayNameLimit);
}

// Up to 14 bytes give step 0, 15 to 17 give 1, and the longest display name, 24 bytes, gives (24 -
// 16) / 2 + 1 = 5, so a font height of 14 - 5 = 9. The cast to int matters at 15, where the
// difference is -1 and rounds to 0; unsigned it would wrap.
int ProfileNameSizeStep(size_t length) {
    if (length <= 14) return 0;
    return (static_cast<int>(length) - 16) / 2 + 1;
}

void Profile::RenderName(uint8_t r, uint8_t g, uint8_t b) {
    const int step = ProfileNameSizeStep(displayName.size());
    TextStyle style = MakeMenuTextStyle(kNameFontHeight - step, r, g, b);
    style.line_spacing = step;
    CTextRenderer renderer;
    renderer.SetStyle(style);
    // The old texture goes first, because the call below puts a new handle in the same member.
    // Rendering uses displayName as it stands, so UpdateDisplayName must have run after a change
    // of name.
    ReleaseNameTexture(&nameTexture);
    GetTextureManager()->CreateTextTexture(&nameTexture, displayName.c_str(), &renderer,
                                           kNameTextureWidth, kNameTextureHeight, nullptr, nullptr);
    // Set again after each rendering, since the sprite has to take the new handle.
    nameSprite.SetupTopLeft(nameTexture, 0, 0, kNameTextureWidth, kNameSpriteHeight);
}

void Profile::ReleaseNameTexture(TextureHandle* handle) {
    // Zero stands for no texture, so a second release does nothing.
    if (*handle == 0) return;
    GetTextureManager()->ReleaseTexture(*handle);
    *handle = 0;
}

namespace {

// Loads "profile/" + name into the profile. One that is there and not taken is settled
// (LoadPlayerFileOrSettle) and the defaults stand in for it under its name, saved in its place
// unless it stays as it is. False, with nothing done, when there is no such file.
bool LoadProfileOrStandIn(Profile* profile, const std::string& name, DefaultProfileWrite write,
                          PlayerFileOutcome* outcome) {
    if (LoadPlayerFileOrSettle(ProfilePath(name), kProfileFileMaxSize, DecoderOf(profile),
                               "the defaults", outcome)) {
        NameLoadedProfile(profile, name);
        return true;
    }
    // Not loaded and not refused means there was no file; the profile is still as it came, and the
    // caller chooses what to do.
    if (outcome->refusal == PlayerFileRefusal::kNone) return false;
    GiveDefaultsFor(profile, name, outcome->LeftAlone());
    if (!outcome->LeftAlone()) SaveDefaults(profile, name, write);
    return true;
}

}  // namespace

PlayerFileOutcome LoadDefaultProfile(Profile* profile, const char* name,
                                     DefaultProfileWrite write) {
    PlayerFileOutcome outcome;
    if (!LoadProfileOrStandIn(profile, name, write, &outcome)) {
        // There was no file of that name, so the defaults are free to be written under it.
        GiveDefaultsFor(profile, name, false);
        SaveDefaults(profile, name, write);
    }
    return outcome;
}

PlayerFileOutcome LoadSeatProfile(Profile* profile, const std::string& name,
                                  const char* defaultName, DefaultProfileWrite write) {
    const std::string safe = MakeSafeFileName(name);
    PlayerFileOutcome outcome;
    // A setting that names the default file skips this attempt, as the call below loads that same
    // file and also creates it when missing.
    if (!safe.empty() && safe != defaultName &&
        LoadProfileOrStandIn(profile, safe, write, &outcome)) {
        return outcome;
    }
    return LoadDefaultProfile(profile, defaultName, write);
}

void EnsureDefaultProfiles(DefaultProfileWrite write) {
    // One scratch profile serves both names; only the files matter. It may end before a queued
    // write does, because SaveLater hands over encoded bytes.
    Profile profile;
    for (const char* name : {kProfileFileName1P, kProfileFileName2P}) {
        // A queued file may not be on disk yet; loading it now could find it missing and queue the
        // defaults a second time.
        if (!IsPlayerFileSaveQueued(ProfilePath(name))) LoadDefaultProfile(&profile, name, write);
    }
}
