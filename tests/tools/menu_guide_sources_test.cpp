// The button-guide strips of the menu kit ("guide,N,TEXT" rows of data/menu/kit.csv) name
// what the keys do while the strip is shown: the key configuration assigns every key it
// sees until all are set (only Esc leaves), and the deck editor's confirm edits copies,
// never saves (saving is asked on the way out, by cancel).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

std::map<int, std::string> GuideTexts() {
    std::map<int, std::string> texts;
    std::ifstream in(std::filesystem::path(VELMORA_DATA_SOURCES) / "menu" / "kit.csv");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("guide,", 0) != 0) continue;
        const size_t comma = line.find(',', 6);
        texts[std::stoi(line.substr(6, comma - 6))] = line.substr(comma + 1);
    }
    return texts;
}

TEST(MenuGuideSources, EachGuideNamesWhatItsKeysDoWhereItIsShown) {
    const std::map<int, std::string> texts = GuideTexts();
    struct Case {
        int guide;
        const char* where;
        const char* says;
    };
    const Case says[] = {
        {16, "key configuration", "決定：保存"},
        {16, "key configuration", "Esc：保存せずに戻る"},
        {16, "key configuration", "左右：キー配置"},
        {13, "deck editor's card list", "決定：枚数の編集"},
        {13, "deck editor's card list", "F1：デッキを空に"},
        {13, "deck editor's card list", "キャンセル：終了"},
        {14, "deck editor's copy editing", "決定・キャンセル：枚数の編集を終える"},
        {23, "deck editor's deck row", "左右：デッキの切替"},
        {23, "deck editor's deck row", "キャンセル：終了"},
    };
    for (const Case& c : says) {
        ASSERT_TRUE(texts.count(c.guide)) << c.guide;
        EXPECT_NE(texts.at(c.guide).find(c.says), std::string::npos)
            << "guide " << c.guide << " of the " << c.where << ": " << texts.at(c.guide);
    }
    const Case never[] = {
        // While it captures, the arrows and cancel are keys being assigned.
        {16, "key configuration", "上下："},
        {16, "key configuration", "キャンセル"},
        {13, "deck editor's card list", "決定：保存"},
        {14, "deck editor's copy editing", "決定：保存"},
        {23, "deck editor's deck row", "決定："},
    };
    for (const Case& c : never) {
        EXPECT_EQ(texts.at(c.guide).find(c.says), std::string::npos)
            << "guide " << c.guide << " of the " << c.where << ": " << texts.at(c.guide);
    }
}

}  // namespace
