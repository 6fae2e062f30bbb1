#include "tools/play/play_script.h"

#include <fstream>
#include <sstream>

namespace {

constexpr int64_t kMaxFrame = 100000000;

}  // namespace

bool PlayScript::Parse(const std::string& text, std::string* error) {
    events_.clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;
        std::string action, rest;
        int64_t frame = -1;
        int key = -1;
        std::istringstream frame_word(first);
        const bool parsed = (frame_word >> frame) && frame_word.eof() && (words >> action) &&
                            (words >> key) && !(words >> rest);
        if (!parsed || frame < 0 || frame > kMaxFrame || key < 0 || key > 255 ||
            (action != "down" && action != "up")) {
            *error = "line " + std::to_string(number) +
                     ": expected \"FRAME down KEY\" or \"FRAME up KEY\": " + line;
            return false;
        }
        events_[frame].push_back({key, action == "down"});
    }
    return true;
}

bool PlayScript::Load(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        *error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), error);
}

const std::vector<KeyEvent>& PlayScript::EventsAt(int64_t frame) const {
    static const std::vector<KeyEvent> none;
    auto found = events_.find(frame);
    return found == events_.end() ? none : found->second;
}
