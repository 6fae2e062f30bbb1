#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "frontend/playerdata/file_list.h"

// The results menu's list of one story character: a row per story card of its opponents
// that the character's records know, with the difficulty, times cleared, times faced and
// best time, or grey question marks for a card never faced. A record whose card is in no
// table, or whose difficulty is not 0 to 3 (a damaged file), gives no row.
class ResultList : public CFileList {
  public:
    // The card of a row never faced.
    static constexpr int16_t kNoCard = -1;

    ResultList();
    ~ResultList() override;

    void Refresh() override;

    void SetCharacter(int character) { character_ = character; }
    int GetCharacter() const { return character_; }
    int GetRowCount() const { return static_cast<int>(displayRows_.size()); }
    const std::string& GetRowText(int row) const { return displayRows_[static_cast<size_t>(row)]; }
    int GetOpponent(int row) const { return opponents_[static_cast<size_t>(row)]; }
    int GetDifficulty(int row) const { return difficulties_[static_cast<size_t>(row)]; }
    int16_t GetCard(int row) const { return cards_[static_cast<size_t>(row)]; }

  private:
    std::deque<std::string> displayRows_;
    std::deque<int> opponents_;
    std::deque<int> difficulties_;
    std::deque<int16_t> cards_;
    int character_ = 0;
};

// The text of a faced card's row: name padded to 46 bytes, difficulty letter, clears and
// meetings, best time in seconds and hundredths.
std::string FormatResultRow(const std::string& cardName, int difficulty, int32_t timesCleared,
                            int32_t timesFaced, int32_t bestTime);
