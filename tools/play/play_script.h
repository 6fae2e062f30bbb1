#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One key change of a play script: on the frame, the key (a DIK code) goes down or up.
struct KeyEvent {
    int key = 0;
    bool down = false;
};

// A play script: lines "FRAME down KEY" and "FRAME up KEY" (decimal frame, DIK code 0 to
// 255); blank lines and lines starting with '#' are skipped.
class PlayScript {
  public:
    // False with a one-line reason naming the line that is not understood.
    bool Parse(const std::string& text, std::string* error);
    bool Load(const std::string& path, std::string* error);
    // The key changes of a frame in script order; empty when it has none.
    const std::vector<KeyEvent>& EventsAt(int64_t frame) const;

  private:
    std::map<int64_t, std::vector<KeyEvent>> events_;
};
