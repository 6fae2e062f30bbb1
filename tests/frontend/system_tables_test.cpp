/*
 * Pins sample values of the front-end lookup tables: stage, music and folder per character,
 * weather banner effects and quiet music. Expected values are written out by hand, so a change to
 * a table entry listed here needs the same change here.
 */
#include "frontend/system/system_tables.h"

#include <gtest/gtest.h>

#include <cstring>

#include "frontend/playerdata/character_folder_name.h"
#include "frontend/system/limited_data_mode.h"

namespace {

TEST(SystemTables, CharactersHaveTheirStageMusicAndFolder) {
    struct Case {
        CharacterId id;
        const char* folder;
        uint8_t stage;
        uint8_t music;
    };
    const Case cases[] = {{0, "tavren", 10, 40},  {4, "morvath", 14, 43}, {9, "luddra", 5, 19},
                          {15, "heltor", 31, 30}, {19, "cradda", 31, 34}, {21, "grubbar", 38, 35}};
    for (const Case& c : cases) {
        EXPECT_STREQ(GetCharacterFolderName(static_cast<int>(c.id)), c.folder);
        EXPECT_EQ(GetCharacterStage(c.id), c.stage) << c.id;
        EXPECT_EQ(GetCharacterMusic(c.id), c.music) << c.id;
        EXPECT_EQ(FindCharacterId(c.folder), c.id);
    }
    EXPECT_EQ(FindCharacterId("HeLtOr"), 15u);
    // An unknown name gives 0, which is also the id of "tavren", so the result alone cannot tell
    // them apart.
    EXPECT_EQ(FindCharacterId("nobody"), 0u);
}

// Up to banner 9 the effect is 100 + 10 * banner, from 10 on 110 + 10 * banner: 190 is followed by
// 210.
TEST(SystemTables, WeatherBannersSkipTheGapAfterNine) {
    EXPECT_EQ(GetWeatherBannerEffect(0), 100);
    EXPECT_EQ(GetWeatherBannerEffect(9), 190);
    EXPECT_EQ(GetWeatherBannerEffect(10), 210);
    EXPECT_EQ(GetWeatherBannerEffect(21), 320);
}

TEST(SystemTables, QuietMusicIsTheListedPieces) {
    for (const char* quiet : {"data/bgm/op.ogg", "data/bgm/sr.ogg", "data/bgm/st00.ogg",
                              "data/bgm/st06.ogg", "data/bgm/st10.ogg", "DATA/BGM/ST22.OGG"}) {
        EXPECT_TRUE(IsQuietMusic(quiet)) << quiet;
    }
    // st07, st09 and st23 each sit right beside a quiet piece above.
    for (const char* loud : {"data/bgm/st07.ogg", "data/bgm/st09.ogg", "data/bgm/st23.ogg",
                             "data/bgm/st40.ogg", "data/bgm/ta01.ogg"}) {
        EXPECT_FALSE(IsQuietMusic(loud)) << loud;
    }
}

TEST(SystemTables, JoinIdentifiersDifferByDataMode) {
    // Both start zeroed, so bytes that neither function writes compare equal.
    JoinIdentifier full{}, limited{};
    FullDataJoinIdentifier(&full);
    LimitedDataJoinIdentifier(&limited);
    EXPECT_NE(0, std::memcmp(full.bytes, limited.bytes, sizeof(full.bytes)));
}

}  // namespace
