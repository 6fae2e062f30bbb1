#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "battle/player_settings.h"
#include "engine/input/input_manager_ex.h"
#include "engine/input/key_config.h"
#include "engine/io/program_files.h"
#include "engine/render/texture_handle.h"
#include "engine/sprite/sprite.h"
#include "frontend/playerdata/character_folder_name.h"
#include "frontend/playerdata/player_file_load.h"
#include "frontend/playerdata/player_file_saves.h"

constexpr char kProfileExtension[] = ".pf";
constexpr char kProfileFileName1P[] = "profile1p.pf";
constexpr char kProfileFileName2P[] = "profile2p.pf";

constexpr int kProfileDeckSlots = 4;
constexpr size_t kDefaultDeckSize = 20;
// Bytes of a display name before it is cut (on a character boundary).
constexpr size_t kProfileDisplayNameLimit = 24;
// Device byte of a profile that plays on the keyboard; other values name a joystick.
constexpr uint8_t kProfileDeviceKeyboard = 255;

// Key maps, key option and device come before the decks; the longest profile the writer
// makes holds 80 decks of 255 cards. Bytes after the decks are not read, so a few are
// allowed.
constexpr size_t kProfileHeaderSize = 2 * 52 + 2;
constexpr size_t kProfileFileMaxSize =
    kProfileHeaderSize + kPlayableCharacterCount * kProfileDeckSlots * (1 + 255 * 2) + 4096;

using CardDeck = std::deque<uint16_t>;

// A player's named set of key bindings and decks, stored as "profile/<name>.pf". It also
// owns the input manager its fighter reads once the profile is bound to a device, and a
// rendered picture of its name for the menus.
class Profile {
  public:
    Profile();
    ~Profile();
    // The binding points into the object itself.
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    // Default key maps, key option 0, the keyboard, and every deck slot of every playable
    // character holding that character's default deck; no file name.
    void SetDefaults();
    // Reads "profile/" + name. False, with the profile unchanged, when the file cannot be
    // opened or is refused as damaged.
    bool Load(const std::string& name);
    // Writes "profile/" + name (the profile's own file name for null, false when that is
    // empty). False, with any old file kept, when the file cannot be written completely or
    // the profile's file is left alone.
    bool Save(const char* name);
    // The same file encoded now and written on the saving thread (player_file_saves.h),
    // for a menu that must not wait for the disk; the ticket reads as failed at once for an
    // empty name or a file left alone.
    SaveTicket SaveLater(const char* name);
    bool Reload();

    // The deck of a character (0-19) and slot (0-3), copied into out when given.
    const CardDeck* GetDeck(CardDeck* out, int character, int slot);
    // The first 20 cells of the first row of "data/csv/<folder>/deck.csv" (0 for a
    // missing cell or file); nothing for a null out.
    static void LoadDefaultDeck(CardDeck* out, int character);
    // 255: the input manager takes the keyboard map; other values become the pad map's
    // device byte and the input manager takes the pad map.
    void SetDevice(uint8_t device);
    void UpdateDisplayName();
    // Renders the display name into a new name texture, white at the top shading to
    // (r, g, b) at the bottom, and sets the name sprite over its top 256 x 32 pixels.
    void RenderName(uint8_t r, uint8_t g, uint8_t b);
    static void ReleaseNameTexture(TextureHandle* handle);

    // The profile file's contents (both key maps, key option, device and the 80 decks)
    // from and to bytes; Decode leaves the profile unchanged and names the problem when
    // the bytes are not a whole profile. Bytes after the last deck are left out: the
    // profile is taken and *problem says how many there were (empty otherwise).
    std::vector<uint8_t> Encode() const;
    bool Decode(const uint8_t* data, size_t size, std::string* problem);
    // The same through a file at any path, as the tools and the loaders use it.
    bool ReadFrom(const std::string& path);
    bool WriteTo(const std::string& path) const;

    TextureHandle nameTexture = 0;
    CSprite nameSprite;
    std::string fileName;     // inside "profile/", with its ".pf"
    std::string displayName;  // the file name as players see it
    // The file of fileName stays as it is in this run (it could not be read, or it is damaged
    // and could not be kept aside): the profile holds the defaults and saves nothing.
    bool fileLeftAlone = false;
    CInputManagerEx inputManager;
    InputBinding binding;  // points at inputManager; its byte is the key option
    KeyConfig keyboardMap;
    KeyConfig padMap;  // its device byte is the joystick
    uint8_t device = kProfileDeviceKeyboard;
    CardDeck decks[kPlayableCharacterCount][kProfileDeckSlots];

  private:
    // Takes name (when given) as the file name and renders it for display; false when
    // there is no file name to save under or the file is left alone.
    bool TakeSaveName(const char* name);
};

// Size step of a rendered profile name of n bytes: the font shrinks by it and the lines
// spread by it, so long names still fit the 256-pixel plate.
int ProfileNameSizeStep(size_t length);

// When the defaults of a missing default profile are written: at once at start-up, before
// the first frame, or on the saving thread (player_file_saves.h) from a menu, whose frame
// must not wait for the disk.
enum class DefaultProfileWrite : uint8_t { kNow, kOnSavingThread };

// Loads one of the default profile files into the profile, or gives it the defaults and
// writes them under that name. A file that is there but not taken is settled as
// LoadPlayerFileOrSettle does: a damaged one is kept aside before the defaults are written in
// its place; one that cannot be read, or damaged and not moved, stays as it is and the
// profile, with the defaults, leaves it alone. What became of the file, for the player.
PlayerFileOutcome LoadDefaultProfile(Profile* profile, const char* name,
                                     DefaultProfileWrite write = DefaultProfileWrite::kNow);

// The profile a player's seat takes at start-up, and again as the profile menu closes: the
// file the settings name ("profile/" + name), else the default file (LoadDefaultProfile). A
// named file that is there keeps its seat, so that the settings still name it: one that is
// not taken is settled as a default file is (a damaged one kept aside and the defaults saved
// in its place; one that cannot be read, or damaged and not moved, left alone). A missing one
// gives its seat to the default file. What became of the file the seat took (the profile's
// file name), for the player.
PlayerFileOutcome LoadSeatProfile(Profile* profile, const std::string& name,
                                  const char* defaultName, DefaultProfileWrite write);

// Makes sure "profile/profile1p.pf" and "profile/profile2p.pf" exist and load, as
// LoadDefaultProfile does; one whose write is already queued is left to it.
void EnsureDefaultProfiles(DefaultProfileWrite write = DefaultProfileWrite::kNow);
