#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One key change of a play script: on the frame, the key (a DIK code) goes down or up; or,
// for the text entry, a word typed (text) or Enter (enter); or the end of the game (quit).
struct KeyEvent {
    int key = 0;
    bool down = false;
    std::string text;
    bool enter = false;
    bool quit = false;
};

// A play script: lines "FRAME down KEY" and "FRAME up KEY" (decimal frame, DIK code 0 to
// 255), "FRAME type WORD" and "FRAME enter" for the text entry, "FRAME quit" to end the game;
// blank lines and lines starting with '#' are skipped. A line "at scene ID" starts a section whose
// frames count from the frame the game changes to that scene (after the previous section started),
// so a script waits for a scene however long it takes to load. "at win quote" starts a section
// on the first frame a battle shows its win quote, and "at file PATH" on the first frame PATH
// exists: what another process or the driver of a test says has happened.
class PlayScript {
  public:
    // False with a one-line reason naming the line that is not understood.
    bool Parse(const std::string& text, std::string* error);
    // The same, the reason starting with the path.
    bool Load(const std::string& path, std::string* error);
    // Section 0 starts with the run; section n > 0 when the game enters SectionScene(n), or
    // (SectionScene(n) < 0) when the battle shows its win quote (SectionWinQuote) or the file
    // SectionFile(n) exists.
    size_t SectionCount() const { return sections_.size(); }
    int SectionScene(size_t section) const { return sections_[section].scene; }
    bool SectionWinQuote(size_t section) const { return sections_[section].win_quote; }
    const std::string& SectionFile(size_t section) const { return sections_[section].file; }
    // The key changes of a frame of a section in script order; empty when it has none.
    const std::vector<KeyEvent>& EventsAt(size_t section, int64_t frame) const;
    const std::vector<KeyEvent>& EventsAt(int64_t frame) const { return EventsAt(0, frame); }

  private:
    struct Section {
        int scene = -1;
        bool win_quote = false;
        std::string file;
        std::map<int64_t, std::vector<KeyEvent>> events;
    };
    std::vector<Section> sections_{1};
};
