#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "../battle_menus/battle_menu_fixture.h"
#include "engine/input/ime_input.h"
#include "frontend/menus/profile_editors.h"
#include "frontend/playerdata/profile.h"
#include "frontend/system/player_records.h"
#include "platform/text_input.h"

// The player menus in a game folder of their own, with two profiles (alpha.pf and beta.pf)
// that differ from the defaults, text entry scripted as the window would send it, and
// editors that record what they were opened on.
class PlayerMenuFixture : public BattleMenuFixture {
  protected:
    class EditorStandIn : public Menu {
      public:
        bool Update() override { return true; }
        void Draw() override {}
    };
    struct EditorOpening {
        const Profile* profile;
        int player;  // -2 for the deck editor
    };

    explicit PlayerMenuFixture(int joysticks = 0) : BattleMenuFixture(joysticks) {
        for (int p = 0; p < 2; ++p) {
            savedProfiles_[p] = GetProfile(p)->Encode();
            savedNames_[p] = GetProfile(p)->fileName;
        }
        WriteProfile("alpha.pf", 1);
        WriteProfile("beta.pf", 2);
        SetDeckEditorMenuMaker([this](Profile* profile) {
            openings_.push_back({profile, -2});
            openedNames_.push_back(profile->fileName);
            return std::make_unique<EditorStandIn>();
        });
        SetKeyConfigMenuMaker([this](Profile* profile, int player) {
            openings_.push_back({profile, player});
            openedNames_.push_back(profile->fileName);
            return std::make_unique<EditorStandIn>();
        });
    }
    ~PlayerMenuFixture() override {
        GetImeInput().SetEnabled(false);
        SetDeckEditorMenuMaker(nullptr);
        SetKeyConfigMenuMaker(nullptr);
        for (int p = 0; p < 2; ++p) {
            std::string problem;
            GetProfile(p)->Decode(savedProfiles_[p].data(), savedProfiles_[p].size(), &problem);
            GetProfile(p)->fileName = savedNames_[p];
            Profile::ReleaseNameTexture(&GetProfile(p)->nameTexture);
        }
    }

    // A profile whose first deck of the first character starts with the marker card.
    void WriteProfile(const std::string& name, uint16_t marker) {
        Profile profile;
        profile.SetDefaults();
        profile.decks[0][0].front() = marker;
        std::filesystem::create_directories(Folder());
        ASSERT_TRUE(profile.WriteTo(Folder() + "/" + name));
    }
    std::string Folder() const { return replay_.dir_.Path() + "/profile"; }
    std::vector<uint8_t> FileBytes(const std::string& name) const {
        return ReadFileBytes(Folder() + "/" + name);
    }
    bool HasFile(const std::string& name) const {
        return std::filesystem::exists(Folder() + "/" + name);
    }

    // Typed text, a frame for the field to see it (an Enter before that is not taken), then
    // Enter and a frame.
    void TypeAndCommit(const std::string& text) {
        platform::TextInputEvent typed;
        typed.kind = platform::TextInputEvent::Kind::kText;
        typed.text = text;
        GetImeInput().HandleEvent(typed);
        Frame();
        SendKey(platform::TextInputEvent::Key::kEnter);
    }
    void SendKey(platform::TextInputEvent::Key key) {
        platform::TextInputEvent event;
        event.key = key;
        GetImeInput().HandleEvent(event);
        Frame();
    }
    void Down(int times) {
        for (int i = 0; i < times; ++i) Press(kDownKey);
    }

    std::vector<uint8_t> savedProfiles_[2];
    std::string savedNames_[2];
    std::vector<EditorOpening> openings_;
    std::vector<std::string> openedNames_;
};
