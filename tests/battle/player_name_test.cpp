#include "battle/player_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A peer's name is cut at its length and its first zero, and the field stays terminated
// however many bytes arrive.
TEST(PlayerNameFieldTest, NamesAreCutAtTheirLengthAndAlwaysTerminated) {
    struct Row {
        const char* name;
        std::string bytes;
        std::size_t length;
        std::string shown;
    };
    const std::string full(40, 'A');
    for (const Row& row : {
             Row{"Short", "Mira", 4, "Mira"},
             Row{"LengthCutsFirst", "Mirabel", 4, "Mira"},
             Row{"ZeroCutsFirst", std::string("Ab\0cd", 5), 5, "Ab"},
             Row{"ExactlyTheField", full.substr(0, 32), 32, std::string(31, 'A')},
             Row{"LongerThanTheField", full, 40, std::string(31, 'A')},
             Row{"Empty", "", 0, ""},
         }) {
        SCOPED_TRACE(row.name);
        PlayerNameField field;
        field.Assign(std::string(32, 'Z'));  // stale bytes of an earlier name
        field.Assign(row.bytes.data(), row.length);
        EXPECT_EQ(field.Text(), row.shown);
        EXPECT_EQ(field.Bytes()[PlayerNameField::kSize - 1], '\0');
        for (std::size_t i = row.shown.size(); i < PlayerNameField::kSize; ++i) {
            ASSERT_EQ(field.Bytes()[i], '\0') << i;
        }
    }
    PlayerNameField none;
    none.Assign(nullptr, 10);
    EXPECT_EQ(none.Text(), "");
}

}  // namespace
