/*
 * Reads a play script into sections, each a map from frame to the events of that frame. The last
 * section is the current one: an "at" line appends a new section, and every timed line adds to the
 * one at the back. Parsing stops at the first bad line and keeps what came before it, so the
 * sections are complete only after Parse returns true.
 */
#include "tools/play/play_script.h"

#include <sstream>
#include <utility>

#include "engine/io/file_reader.h"
#include "tools/play/game_scene_ids.h"

namespace {

constexpr int64_t kMaxFrame = 100000000;
// Far above any script of key presses; a device or a runaway file is refused unread.
constexpr size_t kMaxScriptBytes = size_t{16} << 20;

}  // namespace

bool PlayScript::Parse(const std::string& text, std::string* error) {
    // Drops any earlier script and leaves one empty section, which takes the lines before the
    // first "at".
    sections_.assign(1, Section{});
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // getline leaves the '\r' of a CRLF ending, which would otherwise end up in the error
        // texts that quote the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') continue;
        if (first == "at") {
            std::string what, rest;
            Section section;
            bool parsed = false;
            // A bare "at" does nothing here, so parsed stays false and the shared error below
            // reports it.
            if (!(words >> what)) {
            } else if (what == "scene") {
                // The second read must fail: "at scene 5 x" is refused for its extra word.
                parsed = (words >> section.scene) && !(words >> rest);
                if (parsed && !IsGameScene(section.scene)) {
                    *error = "line " + std::to_string(number) + ": " + line +
                             ": not a scene id: " + GameSceneIds();
                    return false;
                }
            } else if (what == "win") {
                section.win_quote = true;
                parsed = (words >> rest) && rest == "quote" && !(words >> rest);
            } else if (what == "file") {
                parsed = (words >> section.file) && !(words >> rest);
            }
            if (!parsed) {
                *error =
                    "line " + std::to_string(number) +
                    ": expected \"at scene ID\", \"at win quote\" or \"at file PATH\": " + line;
                return false;
            }
            sections_.push_back(std::move(section));
            continue;
        }
        std::string action, rest;
        int64_t frame = -1;
        std::istringstream frame_word(first);
        // eof demands that the number fill the whole word: "10x" reads 10 but stops at the x, so
        // the line is not timed.
        const bool timed = (frame_word >> frame) && frame_word.eof() && frame >= 0 &&
                           frame <= kMaxFrame && (words >> action);
        if (timed && action == "quit") {
            if (words >> rest) {
                *error = "line " + std::to_string(number) + ": expected \"FRAME quit\": " + line;
                return false;
            }
            KeyEvent quit;
            quit.quit = true;
            // Lines may come in any frame order, since the map sorts them; events on the same
            // frame keep their script order.
            sections_.back().events[frame].push_back(quit);
            continue;
        }
        if (timed && (action == "type" || action == "enter")) {
            KeyEvent typed;
            typed.enter = action == "enter";
            // "enter" takes no word and "type" exactly one, so typed text cannot hold a space.
            if ((!typed.enter && !(words >> typed.text)) || (words >> rest)) {
                *error = "line " + std::to_string(number) +
                         ": expected \"FRAME type WORD\" or \"FRAME enter\": " + line;
                return false;
            }
            sections_.back().events[frame].push_back(typed);
            continue;
        }
        int key = -1;
        // Lines whose first word is no valid frame also arrive here and get the down/up message.
        const bool parsed = timed && (words >> key) && !(words >> rest);
        if (!parsed || key < 0 || key > 255 || (action != "down" && action != "up")) {
            *error = "line " + std::to_string(number) +
                     ": expected \"FRAME down KEY\" or \"FRAME up KEY\": " + line;
            return false;
        }
        sections_.back().events[frame].push_back({key, action == "down", {}, false});
    }
    return true;
}

bool PlayScript::Load(const std::string& path, std::string* error) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, &bytes, error, kMaxScriptBytes)) return false;
    if (Parse(std::string(bytes.begin(), bytes.end()), error)) return true;
    *error = path + ": " + *error;
    return false;
}

const std::vector<KeyEvent>& PlayScript::EventsAt(size_t section, int64_t frame) const {
    // Shared by all misses, so the returned reference outlives the call. A reference to found
    // events lasts only until the next Parse.
    static const std::vector<KeyEvent> none;
    if (section >= sections_.size()) return none;
    const auto& events = sections_[section].events;
    auto found = events.find(frame);
    return found == events.end() ? none : found->second;
}
