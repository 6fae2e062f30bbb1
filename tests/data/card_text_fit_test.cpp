// Every card description of every list the deck editor shows (each fighter's skill and
// spell cards, the common list's system cards; the story boss's cards keep the same rule,
// though no profile keeps a deck for him) fits the editor's description panel on the
// built archives: laid out with the editor's text style and the renderer's own glyphs, in
// the place the editor draws it, beside the kind label and above the captions the layout
// puts there.
#include "card_text_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input_manager.h"
#include "engine/layout/design_sprite.h"
#include "fighters/fighter_descriptor.h"
#include "frontend/menus/deck_maps.h"
#include "frontend/menus/menu_kit.h"
#include "frontend/menus/profile_deck_edit.h"
#include "frontend/playerdata/card_list.h"
#include "frontend/playerdata/profile.h"
#include "packed_archive_test.h"
#include "support/offscreen_renderer.h"

namespace {
namespace card_text_fit_test_local {

ScreenBox BoxOf(const CDesignSprite& object) {
    const CSprite& sprite = object.sprite;
    const int left = static_cast<int>(object.position_x + object.offset_x - sprite.centre_x);
    const int top = static_cast<int>(object.position_y + object.offset_y - sprite.centre_y);
    return {left, top, left + static_cast<int>(sprite.width),
            top + static_cast<int>(sprite.height)};
}

class CardTextFit : public PackedArchiveSuite<OffscreenRendererTest> {
  protected:
    void SetUp() override {
        OffscreenRendererTest::SetUp();
        InitMenuKit(&input_);
        profile_.SetDefaults();
        editor_ = std::make_unique<CProfileDeckEdit>(&profile_, 0, nullptr);
    }
    void TearDown() override {
        editor_.reset();
        ShutdownMenuKit();
        OffscreenRendererTest::TearDown();
    }

    // The panel as the editor shows the card: its description texture, the kind label it
    // puts up (skill slot, spell or system card: layout objects 200-204, 123, 124) and the
    // layout's other objects standing over the texture.
    CardTextPanel PanelFor(const CardData& card) {
        editor_->ShowCardInfo(card);
        CardTextPanel panel;
        panel.style = DeckEditTextStyle();
        float x = 0.0f;
        float y = 0.0f;
        editor_->GetCardTextTopLeft(&x, &y);
        panel.texture = {static_cast<int>(x), static_cast<int>(y),
                         static_cast<int>(x) + CProfileDeckEdit::kCardTextWidth,
                         static_cast<int>(y) + CProfileDeckEdit::kCardTextHeight};
        std::vector<const CDesignObjectBase*> labels = {editor_->kindLabel, editor_->spellLabel};
        labels.insert(labels.end(), std::begin(editor_->slotIndicators),
                      std::end(editor_->slotIndicators));
        int shown_labels = 0;
        for (size_t i = 0; i < editor_->layout.GetObjectCount(); ++i) {
            const auto* object = dynamic_cast<const CDesignSprite*>(editor_->layout.GetObjectAt(i));
            if (!object || !object->visible || !BoxesOverlap(BoxOf(*object), panel.texture)) {
                continue;
            }
            if (std::find(labels.begin(), labels.end(), object) != labels.end()) {
                panel.label = BoxOf(*object);
                ++shown_labels;
            } else {
                panel.captions.push_back(BoxOf(*object));
            }
        }
        EXPECT_EQ(shown_labels, 1) << "card " << card.name;
        EXPECT_FALSE(panel.captions.empty());
        return panel;
    }

    CInputManager input_;
    Profile profile_;
    std::unique_ptr<CProfileDeckEdit> editor_;
};

// The panel of a skill card of slot 2, as the editor shows it: three lines from (360, 132),
// the label from x 520 beside the second and third.
TEST_F(CardTextFit, TheCheckerFindsSplitWordsLinesUnderTheLabelAndLinesTooMany) {
    CardData skill;
    skill.type = kCardTypeSkill;
    skill.value = 1;
    const CardTextPanel panel = PanelFor(skill);
    EXPECT_EQ(PanelLines(panel), 3);
    struct Case {
        const char* text;
        std::vector<std::string> faults;  // the start of each message
    };
    const Case kCases[] = {
        {"Blocks drop from the sky beside<br>Wirrac and stand a<br>while as cover", {}},
        {"Blocks drop from the sky beside Wirrac and stand a while",
         {"line 2 \"Wirrac and stand a while\": the renderer wraps the line above here",
          "line 2 \"Wirrac and stand a while\": runs under the kind label"}},
        {"Blocks drop from the sky besides<br>Wirrac",
         {"line 2 \"s\": the renderer wraps the line above inside the word \"beside|s\""}},
        {"Blocks drop from the sky<br>beside Wirrac and stand<br>a while",
         {"line 2 \"beside Wirrac and stand\": runs under the kind label (to x 522"}},
        {"Blocks<br>drop<br>from<br>the sky", {"line 4 \"the sky\": the panel shows 3 lines"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        const std::vector<std::string> faults = CardTextFaults(c.text, panel);
        ASSERT_EQ(faults.size(), c.faults.size()) << testing::PrintToString(faults);
        for (size_t i = 0; i < faults.size(); ++i) {
            EXPECT_EQ(faults[i].rfind(c.faults[i], 0), 0u) << faults[i];
        }
    }
}

TEST_F(CardTextFit, EveryDescriptionTheDeckEditorShowsFitsItsPanel) {
    std::map<std::int32_t, CardData> common;
    LoadCardTable(kCommonCardFolder, kCommonCardTable, nullptr, &common);
    const std::map<std::int32_t, CardData> none;
    struct List {
        std::string path;
        std::vector<DeckListEntry> cards;
    };
    std::vector<List> lists = {
        {kCommonCardTable, BuildDeckList(kDeckListCommon, common, none, {})}};
    std::vector<std::map<std::int32_t, CardData>> tables(FighterDescriptors().size());
    for (size_t f = 0; f < FighterDescriptors().size(); ++f) {
        const FighterDescriptor* fighter = FighterDescriptors()[f];
        const std::string path = CardTablePath(static_cast<int>(fighter->characterId), false);
        LoadCardTable(fighter->folder, path, nullptr, &tables[f]);
        List list{path, BuildDeckList(kDeckListSkill, common, tables[f], {})};
        for (DeckListEntry spell : BuildDeckList(kDeckListSpell, common, tables[f], {})) {
            list.cards.push_back(spell);
        }
        lists.push_back(std::move(list));
    }
    for (const List& list : lists) {
        EXPECT_FALSE(list.cards.empty()) << list.path;
        for (DeckListEntry entry : list.cards) {
            for (const std::string& fault :
                 CardTextFaults(entry->second.description, PanelFor(entry->second))) {
                ADD_FAILURE() << list.path << " card " << entry->first << " " << fault;
            }
        }
    }
}

}  // namespace card_text_fit_test_local
}  // namespace
