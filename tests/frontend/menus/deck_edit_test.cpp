/*
 * Drives the deck editor, and the character grid that opens it, with key presses and then compares
 * the editor's state, the message window, the profile in memory and the profile file. OpenEditor
 * sets decks in memory only, so the file changes just when a save goes through. A test that saves
 * must call FinishSaves before it reads the file, and then run a frame before it expects the
 * editor to be gone. The score data is global: the fixture puts its own counts in and restores the
 * old ones at the end.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

#include "engine/io/file_writer.h"
#include "engine/layout/design_object_base.h"
#include "frontend/menus/deck_edit_texts.h"
#include "frontend/menus/profile_character_select.h"
#include "frontend/menus/profile_deck_edit.h"
#include "frontend/playerdata/common_cards.h"
#include "frontend/playerdata/score_data.h"
#include "player_menu_fixture.h"

namespace {

constexpr int kF1Key = 59;
constexpr int kCharacter = 0;  // "tavren"

// In list order: common 0 and 1, skills 100 and 101, spells 200, 201 and 202.
enum ListRow { kRowCommon0, kRowCommon1, kRowSkill100, kRowSkill101, kRowSpell200, kRowSpell201 };

// The copies keep the order of the pairs: {{0, 2}, {1, 1}} gives 0, 0, 1. A deck that is compared
// with a saved one must list its cards in ascending order, because a save writes them sorted.
CardDeck DeckOf(std::initializer_list<std::pair<uint16_t, int>> copies) {
    CardDeck deck;
    for (const auto& [card, n] : copies) deck.insert(deck.end(), n, card);
    return deck;
}
const CardDeck kTwenty = DeckOf({{0, 4}, {1, 4}, {100, 4}, {200, 4}, {202, 4}});
// One copy of card 200 short of kTwenty, so a single added Storm turns this deck into kTwenty.
const CardDeck kNineteen = DeckOf({{0, 4}, {1, 4}, {100, 4}, {200, 3}, {202, 4}});
const CardDeck kTwentyOne = DeckOf({{0, 4}, {1, 4}, {100, 4}, {200, 4}, {202, 4}, {201, 1}});

// The deck editor over profile alpha, with a small card table for the character, the copies
// the player owns and a layout holding every object the editor shows and hides.
class DeckEditTest : public PlayerMenuFixture {
  protected:
    DeckEditTest() {
        // The last column runs from 0 to 6 across the two tables, in step with ListRow. Rows added
        // here must keep that sequence, or the tests' key presses land on other cards.
        replay_.dir_.Write("data/csv/common/spellcard.csv",
                           "0,Charm,0,1,Charm text,0,1,0,0,0,0,0,0,0,0\n"
                           "1,Ward,0,2,Ward text,0,1,0,0,0,0,0,0,0,1\n");
        replay_.dir_.Write("data/csv/tavren/spellcard.csv",
                           "100,Hop,1,2,Hop text,0,1,0,0,0,0,0,0,0,2\n"
                           "101,Leap,1,0,Leap text,0,1,0,0,0,0,0,0,0,3\n"
                           "200,Storm,2,3,Storm text,0,1,0,0,0,0,0,0,0,4\n"
                           "201,Gale,2,2,Gale text,0,1,0,0,0,0,0,0,0,5\n"
                           "202,Squall,2,1,Squall text,0,1,0,0,0,0,0,0,0,6\n");
        CDesignWriter writer;
        const uint32_t texture = writer.AddTexture("deck2.bmp", {0, 0, 16, 16});
        for (int32_t id : {100, 101, 102, 103, 104, 105, 106, 121, 123, 124, 130, 141, 200, 201,
                           202, 203, 204, 1001, 1002}) {
            writer.AddSprite(id, texture, 10, 10);
        }
        replay_.dir_.Write("data/profile/deck2/deck2.dat", writer.Bytes());
        InitCommonCards(255, 96, 96);
        ScoreData* score = GetScoreData();
        // These maps belong to the whole test program; the copies taken here let the destructor
        // undo what the fixture and the tests write into them.
        savedCommon_ = score->commonCardCounts;
        savedCharacter_ = score->characterCardCounts[kCharacter];
        savedVersus_ = score->versusCharacters;
        score->commonCardCounts = {{0, 4}, {1, 1500}};
        // The counts cover the cases the tests need: four copies to fill a deck, none of 101 to
        // refuse editing, and two of 201 to stop below four.
        score->characterCardCounts[kCharacter] = {{100, 4}, {101, 0}, {200, 4}, {201, 2}, {202, 4}};
        EXPECT_TRUE(profile_.Load("alpha.pf"));
        // Taken before any editor opens, as the reference for tests in which the file must stay
        // byte for byte the same.
        fileBefore_ = FileBytes("alpha.pf");
    }
    ~DeckEditTest() override {
        // The editor was given a pointer to profile_, and members are destroyed after this body
        // has run, so menus still open have to go first.
        CloseVisibleMenus();
        ScoreData* score = GetScoreData();
        score->commonCardCounts = savedCommon_;
        score->characterCardCounts[kCharacter] = savedCharacter_;
        score->versusCharacters = savedVersus_;
        ReleaseCommonCards();
    }

    CProfileDeckEdit* OpenEditor(const CardDeck& first, const CardDeck& others = kTwenty) {
        // Slot 0 gets the deck under test. The other slots hold twenty cards unless told
        // otherwise, so that slot 0 alone decides whether a save is allowed.
        profile_.decks[kCharacter][0] = first;
        for (int slot = 1; slot < kProfileDeckSlots; ++slot) {
            profile_.decks[kCharacter][slot] = others;
        }
        CProfileDeckEdit* editor =
            Open(std::make_unique<CProfileDeckEdit>(&profile_, kCharacter, nullptr));
        Frame();
        return editor;
    }
    void AnswerYes() {
        // Esc brings up the question with "no" highlighted, so Left has to move to "yes" before
        // the confirm. While copies are being edited Esc merely ends that, so callers leave copy
        // editing first.
        Press(kEscKey);
        Press(kLeftKey);
        Press(kConfirmKey);
    }
    void EditCopies(int row) {
        // The row is counted from the highlighted one, so it matches ListRow only while the list
        // stands on its first row.
        Down(row);
        Press(kConfirmKey);
    }
    CardDeck SavedDeck(int slot) {
        // Loads a fresh profile, so the result shows what reached the disk and not what profile_
        // holds in memory.
        Profile saved;
        EXPECT_TRUE(saved.Load("alpha.pf"));
        return saved.decks[kCharacter][slot];
    }
    static bool Visible(const CProfileDeckEdit* editor, int32_t id) {
        CDesignObjectBase* object = nullptr;
        // An id the layout lacks counts as hidden too. Expecting false therefore means something
        // only for ids that the constructor adds, so a newly tested id must be added there.
        return editor->layout.GetObject(&object, id) && object->visible;
    }

    Profile profile_;
    std::vector<uint8_t> fileBefore_;
    std::map<int32_t, int32_t> savedCommon_;
    std::map<int32_t, int32_t> savedCharacter_;
    std::vector<int32_t> savedVersus_;
};

TEST_F(DeckEditTest, ADeckOfNineteenOrTwentyOneIsRefusedAndNoLeavesTheFileAlone) {
    for (const CardDeck* first : {&kNineteen, &kTwentyOne}) {
        CProfileDeckEdit* editor = OpenEditor(*first);
        AnswerYes();
        EXPECT_EQ(Top(), editor) << first->size();
        EXPECT_EQ(Window()->GetMessage(), kDeckTextNotTwenty);
        Press(kConfirmKey);  // the notice goes, the editor keeps every change
        EXPECT_EQ(editor->noticeUp, 0);
        Press(kEscKey);
        Press(kConfirmKey);  // "no" was highlighted: leave without saving
        Frame();
        EXPECT_EQ(Top(), nullptr);
        EXPECT_EQ(FileBytes("alpha.pf"), fileBefore_);
    }
}

TEST_F(DeckEditTest, TheTwentiethCardMakesTheDecksSavable) {
    CProfileDeckEdit* editor = OpenEditor(kNineteen);
    EXPECT_EQ(editor->deckCount, 19);
    EditCopies(kRowSpell200);
    EXPECT_EQ(editor->copyEdit, 1);
    // The deck holds three Storms and the player owns four, so one more is allowed: 19 + 1 = 20.
    Press(kRightKey);
    EXPECT_EQ(editor->deckCount, 20);
    Press(kEscKey);  // out of copy editing
    EXPECT_EQ(editor->copyEdit, 0);
    AnswerYes();
    FinishSaves();
    Frame();
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(SavedDeck(0), kTwenty);
    // The last slot is read as well, to show that the save writes more than the deck being edited.
    EXPECT_EQ(SavedDeck(3), kTwenty);
}

TEST_F(DeckEditTest, AFailedSaveLeavesTheOldFileAndTheProfileAndSaysSo) {
    CProfileDeckEdit* editor = OpenEditor(kNineteen);
    EditCopies(kRowSpell200);
    Press(kRightKey);
    Press(kEscKey);
    // The keys of AnswerYes are pressed one by one here, so that the write fault covers just the
    // confirm that starts the save.
    Press(kEscKey);
    Press(kLeftKey);
    {
        ScopedFileWriteFault fault(FileWriteStep::kWrite, ENOSPC);
        Press(kConfirmKey);
        // The save has to finish inside this block: the fault must still be in place when the file
        // is written, and gone before the second try.
        FinishSaves();
    }
    EXPECT_EQ(Top(), editor);
    EXPECT_EQ(Window()->GetMessage(), kDeckTextSaveFailed);
    EXPECT_EQ(FileBytes("alpha.pf"), fileBefore_);
    // The failed save must not reach the profile either: it keeps nineteen cards while the editor
    // still holds twenty.
    EXPECT_EQ(profile_.decks[kCharacter][0], kNineteen);
    Press(kConfirmKey);
    AnswerYes();  // the change was kept: a second try saves it
    FinishSaves();
    Frame();
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(SavedDeck(0), kTwenty);
}

// A deck saved while the tables still listed card 112: the editor takes its copies out (it
// could show none of them, nor remove them) and says so; the deck, now short, is filled
// and saved as any other. The player's copies of the card stay in the progress.
TEST_F(DeckEditTest, ACardTheTablesNoLongerListLeavesTheDeckAndThePlayerIsTold) {
    // Card 112 is in neither table written by the fixture. The destructor puts the whole map back,
    // so this entry does not outlive the test.
    GetScoreData()->characterCardCounts[kCharacter][112] = 4;
    const CardDeck older = DeckOf({{0, 4}, {1, 4}, {100, 4}, {112, 4}, {202, 4}});
    CProfileDeckEdit* editor = OpenEditor(older, older);
    EXPECT_EQ(editor->noticeUp, 1);
    EXPECT_EQ(Window()->GetMessage(), kDeckTextUnlistedDropped);
    // Five cards with four copies each make 20; without the four copies of 112, 16 are left.
    EXPECT_EQ(editor->deckCount, 16);
    for (const DeckMap& deck : editor->decks) EXPECT_EQ(deck.count(112), 0u);
    Press(kConfirmKey);
    EXPECT_EQ(editor->noticeUp, 0);
    EXPECT_EQ(profile_.decks[kCharacter][0], older) << "nothing changes before a save";

    // Every slot was cut to 16 cards and a save needs all of them at twenty. Four Storms bring
    // each to 16 + 4 = 20, which is exactly kTwenty.
    for (int slot = 0; slot < kProfileDeckSlots; ++slot) {
        editor->SelectDeck(slot);  // the list from its first row
        EditCopies(kRowSpell200);
        for (int copy = 0; copy < 4; ++copy) Press(kRightKey);
        Press(kEscKey);
    }
    AnswerYes();
    FinishSaves();
    Frame();
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(SavedDeck(0), kTwenty);
    EXPECT_EQ(SavedDeck(3), kTwenty);
    EXPECT_EQ(GetScoreData()->characterCardCounts[kCharacter].at(112), 4);
}

TEST_F(DeckEditTest, CopiesStopAtThoseOwnedAndAnUnownedCardCannotBeEdited) {
    CProfileDeckEdit* editor = OpenEditor(kTwenty);
    Down(kRowSkill101);  // owned 0, none in the deck
    Press(kConfirmKey);
    EXPECT_EQ(editor->copyEdit, 0);
    Down(kRowSpell201 - kRowSkill101);  // owned 2
    Press(kConfirmKey);
    // Two copies are owned, so the third press changes nothing: 20 + 2 = 22. A deck may pass
    // twenty while it is edited; the limit is checked on saving.
    for (int i = 0; i < 3; ++i) Press(kRightKey);
    EXPECT_EQ(editor->currentDeck->at(201), 2);
    EXPECT_EQ(editor->deckCount, 22);
    Press(kLeftKey);
    EXPECT_EQ(editor->currentDeck->at(201), 1);
    EXPECT_EQ(editor->deckCount, 21);
}

TEST_F(DeckEditTest, TheInformationPanelShowsWhatEachKindOfCardHas) {
    CProfileDeckEdit* editor = OpenEditor(kTwenty);
    struct Case {
        const char* name;
        int row;
        bool cost;
        bool spellLabel;
        bool kindLabel;
        int slotShown;  // -1 none
        int costValue;
    };
    // Rows must be in ascending order, since the loop only moves down by the difference. Leap's
    // own fourth column is 0, yet 2 is expected: while the cost is hidden, the value from an
    // earlier row stays.
    const Case cases[] = {
        {"system card", kRowCommon1, true, false, true, -1, 2},
        {"skill card in slot 2", kRowSkill100, false, false, false, 2, 2},
        {"card not owned", kRowSkill101, false, false, false, -1, 2},
        {"spell card", kRowSpell200, true, true, false, -1, 3},
    };
    int at = 0;
    for (const Case& c : cases) {
        Down(c.row - at);
        at = c.row;
        EXPECT_EQ(Visible(editor, 130), c.cost) << c.name;
        EXPECT_EQ(Visible(editor, 123), c.spellLabel) << c.name;
        EXPECT_EQ(Visible(editor, 124), c.kindLabel) << c.name;
        // A slotShown of -1 equals no k, so all five slot labels must then be hidden.
        for (int k = 0; k < 5; ++k) EXPECT_EQ(Visible(editor, 200 + k), k == c.slotShown) << c.name;
        EXPECT_EQ(editor->selectedCost, c.costValue) << c.name;
    }
}

TEST_F(DeckEditTest, F1EmptiesOnlyTheCurrentDeckAndAnEmptyDeckHasNoDeckView) {
    CProfileDeckEdit* editor = OpenEditor(kTwenty);
    Press(kF1Key);
    EXPECT_EQ(editor->deckCount, 0);
    EXPECT_EQ(editor->decks[0].at(200), 0);  // kept until the list is built again
    EXPECT_EQ(CountDeckCards(editor->decks[1]), 20);
    // Left from the full list would reach the view of the deck's own cards, but that view is
    // passed over for an empty deck, so the spells come up. Building the new list also drops the
    // entries with zero copies.
    Press(kLeftKey);
    EXPECT_EQ(editor->listMode, kDeckListSpell);
    EXPECT_TRUE(editor->decks[0].empty());
    Press(kRightKey);
    EXPECT_EQ(editor->listMode, kDeckListAll);
}

TEST_F(DeckEditTest, TheGridWrapsRoundAShortLastRowAndOpensTheEditor) {
    GetScoreData()->versusCharacters = {0, 1, 2, 3, 4};
    // Clears any maker set earlier, so that MakeDeckEditorMenu returns the character grid the cast
    // below needs.
    SetDeckEditorMenuMaker(nullptr);
    std::unique_ptr<Menu> made = MakeDeckEditorMenu(&profile_);
    // Taken before the menu is moved into Open, which leaves made empty; the pointer is good only
    // while the grid stays open.
    auto* grid = dynamic_cast<CProfileCharacterSelect*>(made.get());
    ASSERT_NE(grid, nullptr);
    Open(std::move(made));
    Frame();
    EXPECT_EQ(grid->character, 0);
    Press(kDownKey);
    // Five characters in rows of three: 0 1 2 above 3 4. One row below 0 is therefore 3.
    EXPECT_EQ(grid->character, 3);
    Press(kLeftKey);  // from the first cell of a row of two: the second
    EXPECT_EQ(grid->character, 4);
    Press(kDownKey);
    // Below the last row is a stop that stands for no character, read as -1; the next Down goes on
    // to character 0.
    EXPECT_EQ(grid->character, -1);
    Press(kDownKey);  // round to the first row
    Press(kConfirmKey);
    Frame();
    auto* editor = dynamic_cast<CProfileDeckEdit*>(Top());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->character, 0);
}

}  // namespace
