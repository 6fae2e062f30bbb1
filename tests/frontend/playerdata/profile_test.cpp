/*
 * Checks the player profile: its defaults, its byte layout, loading and saving, file and display
 * names, decks and the drawn name. The fixture builds a game folder with a deck table for each
 * character and makes it the current directory, since the profile code works with relative paths.
 * MakeSmall gives a short known profile, and tests compare Encode before and after a refused call
 * to see whether it changed anything. The last test draws names off screen and measures the
 * pixels.
 */
#include "frontend/playerdata/profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/image/png_writer.h"
#include "engine/io/file_writer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_manager.h"
#include "frontend/playerdata/safe_file_name.h"
#include "le_bytes.h"
#include "support/offscreen_renderer.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Character c's default deck in the fixture: 20 ids c * 100 + 0 .. 19.
std::string DeckRow(int character) {
    std::string row;
    for (int i = 0; i < 20; ++i) row += std::to_string(character * 100 + i) + (i < 19 ? "," : "\n");
    return row;
}

// A game folder with a "profile" folder and a default deck table for every character.
class ProfileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(dir_.File("profile"));
        for (int c = 0; c < kPlayableCharacterCount; ++c) {
            dir_.Write(std::string("data/csv/") + GetCharacterFolderName(c) + "/deck.csv",
                       "# default deck\n" + DeckRow(c));
        }
    }

    // A small profile: every deck empty but two.
    static void MakeSmall(Profile* profile) {
        // The defaults fill the key maps; clearing the decks then keeps the file to 192 bytes, few
        // enough to try every cut and every failing byte.
        profile->SetDefaults();
        for (auto& character : profile->decks) {
            for (CardDeck& deck : character) deck.clear();
        }
        profile->decks[0][0] = {100, 0x1234};
        // Character 19, slot 3 is the last of the 20 * 4 decks, so the file's final bytes carry a
        // card.
        profile->decks[19][3] = {7};
        profile->binding.keySet = 1;
        profile->device = 3;
    }

    TempDir dir_;
    ScopedCurrentDir in_dir_{dir_.Path()};
};

TEST_F(ProfileTest, DefaultsGiveTheKeyMapsAndEveryCharactersDeck) {
    Profile profile;
    profile.SetDefaults();
    EXPECT_EQ(profile.keyboardMap.device, kKeyConfigKeyboard);
    EXPECT_EQ(profile.keyboardMap.up, 200);
    EXPECT_EQ(profile.keyboardMap.right, 205);
    const int32_t keys[8] = {44, 45, 46, 30, 31, 32, 16, 0};
    const int32_t pad[8] = {0, 1, 2, 3, 4, 5, 6, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(profile.keyboardMap.buttons[i], keys[i]);
        EXPECT_EQ(profile.padMap.buttons[i], pad[i]);
    }
    EXPECT_EQ(profile.padMap.device, 0);
    EXPECT_EQ(profile.padMap.up, 0);
    EXPECT_EQ(profile.device, kProfileDeviceKeyboard);
    EXPECT_EQ(profile.binding.keySet, 0);
    EXPECT_EQ(profile.binding.manager, &profile.inputManager);
    for (int c = 0; c < kPlayableCharacterCount; ++c) {
        CardDeck expected;
        for (int i = 0; i < 20; ++i) expected.push_back(static_cast<uint16_t>(c * 100 + i));
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(*profile.GetDeck(nullptr, c, slot), expected);
    }
}

TEST_F(ProfileTest, DefaultDeckPadsShortOrMissingTablesWithZeros) {
    dir_.Write("data/csv/vindra/deck.csv", "5,6\n7,8\n");
    fs::remove(dir_.File("data/csv/pennoc/deck.csv"));
    CardDeck deck;
    // Only the table's first row counts: 5 and 6 are taken, 7 and 8 are not, and deck[2] is
    // already padding.
    Profile::LoadDefaultDeck(&deck, 2);
    ASSERT_EQ(deck.size(), 20u);
    EXPECT_EQ(deck[0], 5);
    EXPECT_EQ(deck[1], 6);
    EXPECT_EQ(deck[2], 0);
    Profile::LoadDefaultDeck(&deck, 3);
    EXPECT_EQ(deck, CardDeck(20, 0));
    Profile::LoadDefaultDeck(nullptr, 0);
}

TEST_F(ProfileTest, WritesAndReadsTheGoldenLayout) {
    Profile profile;
    MakeSmall(&profile);
    LeBytes golden;
    // Two key maps of 52 bytes come first, then the key set at offset 104, the device at 105 and
    // the first deck's count at 106. A deck is a one-byte count followed by its 16-bit cards, low
    // byte first, so an empty deck takes one byte.
    golden.Key(-1, {200, 208, 203, 205, 44, 45, 46, 30, 31, 32, 16, 0})
        .Key(0, {0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 0})
        .U8(1)
        .U8(3)
        .U8(2)
        .U16(100)
        .U16(0x1234);
    for (int deck = 1; deck < 79; ++deck) golden.U8(0);
    golden.U8(1).U16(7);
    EXPECT_EQ(profile.Encode(), golden.data);

    dir_.Write("profile/golden.pf", golden.data);
    Profile read;
    ASSERT_TRUE(read.Load("golden.pf"));
    EXPECT_EQ(read.Encode(), golden.data);
    EXPECT_EQ(read.fileName, "golden.pf");
    EXPECT_EQ(read.displayName, "golden");
    EXPECT_EQ(read.device, 3);
    EXPECT_EQ(read.binding.keySet, 1);
    // A null name saves under fileName, which Load set to golden.pf.
    ASSERT_TRUE(read.Save(nullptr));
    EXPECT_EQ(ReadFileBytes(dir_.File("profile/golden.pf")), golden.data);
}

TEST_F(ProfileTest, DeckCountIsStoredModulo256) {
    Profile profile;
    MakeSmall(&profile);
    profile.decks[0][0] = CardDeck(258, 9);
    const std::vector<uint8_t> file = profile.Encode();
    // The count has one byte: 258 - 256 leaves 2, and two cards are read back.
    EXPECT_EQ(file[106], 2);
    Profile read;
    std::string problem;
    ASSERT_TRUE(read.Decode(file.data(), file.size(), &problem));
    EXPECT_EQ(read.decks[0][0], CardDeck(2, 9));
}

// A profile cut anywhere is refused whole and leaves the profile as it was.
TEST_F(ProfileTest, EveryTruncationIsRefused) {
    Profile small;
    MakeSmall(&small);
    const std::vector<uint8_t> file = small.Encode();
    Profile profile;
    // The defaults differ from the small profile in their decks, so a refused file that had been
    // decoded in part would change Encode.
    profile.SetDefaults();
    const std::vector<uint8_t> before = profile.Encode();
    for (size_t length = 0; length < file.size(); ++length) {
        SCOPED_TRACE(length);
        dir_.Write("profile/cut.pf",
                   std::vector<uint8_t>(file.begin(), file.begin() + static_cast<long>(length)));
        EXPECT_FALSE(profile.Load("cut.pf"));
        EXPECT_EQ(profile.Encode(), before);
        EXPECT_EQ(profile.fileName, "");
    }
    // A deck count beyond the end, and a file far larger than any profile.
    std::vector<uint8_t> beyond = file;
    // 255 cards need 510 bytes, but only 85 follow the count at offset 106 in this 192-byte file.
    beyond[106] = 255;
    dir_.Write("profile/cut.pf", beyond);
    EXPECT_FALSE(profile.Load("cut.pf"));
    dir_.Write("profile/huge.pf", std::vector<uint8_t>(kProfileFileMaxSize + 1, 0));
    EXPECT_FALSE(profile.Load("huge.pf"));
    EXPECT_EQ(profile.Encode(), before);
}

TEST_F(ProfileTest, MissingFileAndNamelessSaveFail) {
    Profile profile;
    profile.SetDefaults();
    EXPECT_FALSE(profile.Load("absent.pf"));
    EXPECT_FALSE(profile.Reload());
    EXPECT_FALSE(profile.Save(nullptr));
    EXPECT_TRUE(fs::is_empty(dir_.File("profile")));
}

TEST_F(ProfileTest, NamesThatReachAPathStayInTheProfileFolder) {
    Profile profile;
    profile.SetDefaults();
    ASSERT_TRUE(profile.Save("../escape.pf"));
    EXPECT_EQ(profile.fileName, ".._escape.pf");
    EXPECT_TRUE(fs::exists(dir_.File("profile/.._escape.pf")));
    EXPECT_FALSE(fs::exists(dir_.File("escape.pf")));
    EXPECT_TRUE(profile.Save(".."));
    EXPECT_TRUE(fs::exists(dir_.File("profile/__")));
    EXPECT_FALSE(profile.Save(""));

    // The bytes are a whole profile, so the refusal below is due to where the name points and not
    // to the content.
    dir_.Write("outside.pf", profile.Encode());
    EXPECT_FALSE(profile.Load("../outside.pf"));
    EXPECT_FALSE(profile.Load("/etc/passwd"));
    EXPECT_FALSE(profile.Load(""));
}

// Separators, colons and control characters become underscores, and so do the dots of a name that
// is nothing but "." or "..". The scan has to step over two-byte characters as in Shift-JIS, or a
// second byte equal to a backslash would be replaced and the character ruined.
TEST(SafeFileNameTest, ReducesSeparatorsAndDotNames) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain.pf", "plain.pf"},
        {"a/b.pf", "a_b.pf"},
        {"..\\..\\x.pf", ".._.._x.pf"},
        {"/etc/passwd", "_etc_passwd"},
        {"..", "__"},
        {".", "_"},
        {"C:x", "C_x"},
        {"tab\there", "tab_here"},
        {"\x83\x5c\x83\x74.pf", "\x83\x5c\x83\x74.pf"},  // the second byte 0x5C is no separator
        {"\x83/x", "\x83_x"},                            // "/" cannot end a two-byte character
        {"end\x83", "end\x83"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MakeSafeFileName(c.in), c.out) << c.in;
}

// The extension goes first, then the name is cut at 24 bytes, but a two-byte character that begins
// inside the limit stays whole: 23 letters and one such character give 25 bytes. A name shorter
// than the extension gives an empty one.
TEST_F(ProfileTest, DisplayNameIsCutOnCharacterBoundaries) {
    const struct {
        std::string file;
        std::string shown;
    } cases[] = {
        {"abcdefghijklmnopqrstuvwxyz.pf", "abcdefghijklmnopqrstuvwx"},
        {std::string(23, 'a') + "\x82\xa0" + "zz.pf", std::string(23, 'a') + "\x82\xa0"},
        {std::string(22, 'a') + "\x82\xa0" + "zz.pf", std::string(22, 'a') + "\x82\xa0"},
        {"p1.pf", "p1"},
        {"pf", ""},
    };
    Profile profile;
    for (const auto& c : cases) {
        profile.fileName = c.file;
        profile.UpdateDisplayName();
        EXPECT_EQ(profile.displayName, c.shown) << c.file;
    }
}

TEST(ProfileNameTest, SizeStepShrinksLongNames) {
    // A length of 25 is covered because a display name can end in a two-byte character that passes
    // the 24-byte limit.
    const std::pair<size_t, int> cases[] = {{0, 0},  {14, 0}, {15, 1}, {17, 1}, {18, 2},
                                            {19, 2}, {20, 3}, {22, 4}, {24, 5}, {25, 5}};
    for (auto [length, step] : cases) EXPECT_EQ(ProfileNameSizeStep(length), step) << length;
}

TEST_F(ProfileTest, SetDeviceBindsTheMatchingKeyMap) {
    Profile profile;
    profile.SetDefaults();
    profile.SetDevice(kProfileDeviceKeyboard);
    EXPECT_EQ(profile.inputManager.GetKeyConfig().up, 200);
    EXPECT_EQ(profile.padMap.device, 0);

    // A joystick number goes into padMap.device, while the keyboard map keeps its own device and
    // is there unchanged for switching back.
    profile.SetDevice(2);
    EXPECT_EQ(profile.device, 2);
    EXPECT_EQ(profile.padMap.device, 2);
    EXPECT_EQ(profile.keyboardMap.device, kKeyConfigKeyboard);
    // No joystick 2 here: the manager turns the pad map into device none.
    EXPECT_NE(profile.inputManager.GetKeyConfig().device, kKeyConfigKeyboard);
}

TEST_F(ProfileTest, GetDeckOutsideTheTableGivesAnEmptyDeck) {
    Profile profile;
    profile.SetDefaults();
    CardDeck out = {1, 2};
    // Past the last character or slot the result points at an empty deck, not null, and the
    // caller's copy is emptied too rather than left with old cards.
    EXPECT_TRUE(profile.GetDeck(&out, 20, 0)->empty());
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(profile.GetDeck(nullptr, 0, 4)->empty());
    EXPECT_EQ(profile.GetDeck(&out, 1, 3)->size(), 20u);
    EXPECT_EQ(out.front(), 100);
}

// A save that fails after any number of bytes, or at any later step, keeps the old file.
TEST_F(ProfileTest, InterruptedSaveKeepsTheOldFile) {
    Profile profile;
    profile.SetDefaults();
    ASSERT_TRUE(profile.Save("keep.pf"));
    const std::vector<uint8_t> old_file = ReadFileBytes(dir_.File("profile/keep.pf"));
    // The new content differs from the saved one, so a write that got through would be noticed.
    MakeSmall(&profile);
    const size_t size = profile.Encode().size();
    // Fails the write after 0, 1, 2 and so on up to size - 1 bytes, which covers each point at
    // which the disk could fill.
    for (size_t after = 0; after < size; ++after) {
        SCOPED_TRACE(after);
        ScopedFileWriteFault fault(FileWriteStep::kWrite, ENOSPC, after);
        EXPECT_FALSE(profile.Save("keep.pf"));
        EXPECT_EQ(ReadFileBytes(dir_.File("profile/keep.pf")), old_file);
    }
    for (FileWriteStep step : {FileWriteStep::kCreate, FileWriteStep::kSync, FileWriteStep::kClose,
                               FileWriteStep::kRename}) {
        ScopedFileWriteFault fault(step, EIO);
        EXPECT_FALSE(profile.Save("keep.pf"));
        EXPECT_EQ(ReadFileBytes(dir_.File("profile/keep.pf")), old_file);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_.File("profile")), fs::directory_iterator()),
              1);
}

TEST_F(ProfileTest, EnsureDefaultProfilesWritesOnlyMissingOnes) {
    Profile mine;
    MakeSmall(&mine);
    // The second player's file exists with content unlike the defaults, so overwriting it would
    // show; the first player's is missing and has to be made.
    ASSERT_TRUE(mine.Save(kProfileFileName2P));
    EnsureDefaultProfiles();
    Profile one;
    ASSERT_TRUE(one.Load(kProfileFileName1P));
    Profile defaults;
    defaults.SetDefaults();
    EXPECT_EQ(one.Encode(), defaults.Encode());
    Profile two;
    ASSERT_TRUE(two.Load(kProfileFileName2P));
    EXPECT_EQ(two.Encode(), mine.Encode());
}

// A damaged default profile gives way to the defaults, but is kept beside them first: a
// later start that finds the default damaged again keeps that one too, under a name of
// its own, and says so in one line each time.
TEST_F(ProfileTest, ADamagedDefaultProfileIsKeptAsideBeforeTheDefaultsReplaceIt) {
    Profile mine;
    MakeSmall(&mine);
    const std::vector<uint8_t> whole = mine.Encode();
    struct Damage {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Byte 40 lies in the first 52-byte key map; one byte less than the whole splits the last
    // deck's only card.
    const Damage damages[] = {
        {"cut inside the key maps", std::vector<uint8_t>(whole.begin(), whole.begin() + 40)},
        {"cut inside the decks", std::vector<uint8_t>(whole.begin(), whole.end() - 1)},
        {"larger than any profile", std::vector<uint8_t>(kProfileFileMaxSize + 1, 0)},
    };
    Profile defaults;
    defaults.SetDefaults();
    std::vector<std::string> kept;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        dir_.Write("profile/profile1p.pf", damage.bytes);
        testing::internal::CaptureStderr();
        EnsureDefaultProfiles();
        const std::string said = testing::internal::GetCapturedStderr();
        // kept.size() is read before the new name is added: the first copy has no number, the
        // second ends in .2 and the third in .3.
        kept.push_back(kept.empty()
                           ? "profile/profile1p.pf.damaged"
                           : "profile/profile1p.pf.damaged." + std::to_string(kept.size() + 1));
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("\"" + kept.back() + "\""), std::string::npos) << said;
        Profile loaded;
        ASSERT_TRUE(loaded.Load(kProfileFileName1P));
        EXPECT_EQ(loaded.Encode(), defaults.Encode());
        // The earlier copies are compared again, since a later one must not overwrite them; kept
        // and damages share their order.
        for (size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(ReadFileBytes(dir_.File(kept[i])), damages[i].bytes) << kept[i];
        }
    }
    // A whole default profile stays as it is.
    ASSERT_TRUE(mine.Save(kProfileFileName1P));
    EnsureDefaultProfiles();
    Profile loaded;
    ASSERT_TRUE(loaded.Load(kProfileFileName1P));
    EXPECT_EQ(loaded.Encode(), whole);
}

}  // namespace

namespace {

using ProfileNameDrawTest = OffscreenRendererTest;

// The bounds start outside the 640 by 480 picture, each on the far side, so the first lit pixel
// replaces them. When nothing is lit, bottom - top is -481.
struct LitBox {
    int top = 480, bottom = -1, right = -1;
    uint32_t lowest_colour = 0;
};

// Scans the 256 by 32 pixels from (x0, y0), which must lie inside the 640-wide picture because the
// index is not checked. Any colour but black counts as lit; the top byte is masked out.
LitBox FindLit(const std::vector<uint32_t>& pixels, int x0, int y0) {
    LitBox box;
    for (int y = y0; y < y0 + 32; ++y) {
        for (int x = x0; x < x0 + 256; ++x) {
            const uint32_t pixel = pixels[static_cast<size_t>(y) * 640 + static_cast<size_t>(x)];
            if ((pixel & 0xFFFFFF) == 0) continue;
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x);
            // Compared before bottom is raised, so the colour is that of the leftmost lit pixel in
            // the lowest lit row.
            if (y > box.bottom) box.lowest_colour = pixel;
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

// A short name draws at full height, a 24-byte one smaller; the colours shade to the
// player's colour at the bottom.
TEST_F(ProfileNameDrawTest, LongNamesRenderSmaller) {
    // Without the extension this is 14 letters, for which ProfileNameSizeStep gives 0; the other
    // name is cut from 26 to 24 bytes, which gives 5.
    Profile shortName;
    shortName.fileName = "abcdefghijklmn.pf";
    shortName.UpdateDisplayName();
    shortName.RenderName(160, 160, 255);
    Profile longName;
    longName.fileName = "abcdefghijklmnopqrstuvwxyz.pf";
    longName.UpdateDisplayName();
    longName.RenderName(255, 128, 128);
    ASSERT_NE(shortName.nameTexture, 0u);
    ASSERT_NE(longName.nameTexture, 0u);

    ASSERT_TRUE(GetRenderer()->BeginScene());
    GetRenderer()->Clear();
    shortName.nameSprite.Draw(20, 20);
    longName.nameSprite.Draw(20, 100);
    GetRenderer()->EndScene();
    const std::vector<uint32_t> pixels = ReadBack();
    if (const char* out = std::getenv("VELMORA_TEST_PNG_DIR")) {
        WritePng(std::string(out) + "/profile_names.png", pixels.data(), 640, 480, 640);
    }
    const LitBox big = FindLit(pixels, 20, 20);
    const LitBox small = FindLit(pixels, 20, 100);
    EXPECT_GT(big.bottom - big.top, small.bottom - small.top + 2);
    EXPECT_GT(big.lowest_colour & 0xFF, (big.lowest_colour >> 16) & 0xFF);      // bluish
    EXPECT_GT((small.lowest_colour >> 16) & 0xFF, small.lowest_colour & 0xFF);  // reddish

    // The handle is copied first because ReleaseNameTexture sets the field to 0; releasing the
    // copy must then fail, as the texture is gone.
    TextureHandle texture = shortName.nameTexture;
    Profile::ReleaseNameTexture(&shortName.nameTexture);
    EXPECT_EQ(shortName.nameTexture, 0u);
    EXPECT_FALSE(GetTextureManager()->ReleaseTexture(texture));
    Profile::ReleaseNameTexture(&longName.nameTexture);
}

}  // namespace
