/*
 * Finds where a card description does not fit its on-screen panel, using the renderer's own line
 * layout. CardTextFaults lays the text out in the panel's style, then reports lines the renderer
 * had to wrap, lines beyond the number PanelLines allows, and ink that runs into the kind label or
 * a caption. Layout positions are relative to the panel's texture, so InkOnScreen moves them to
 * screen coordinates before boxes are compared.
 */
#include "card_text_fit.h"

#include <algorithm>

#include "engine/text/text_renderer.h"
#include "platform/shift_jis.h"

namespace {

// Text that will not convert is passed on as raw bytes, so its fault is still reported.
std::string Readable(const std::string& sjis) {
    std::string utf8;
    return platform::ShiftJisToUtf8(sjis, &utf8) ? utf8 : sjis;
}

// The ink of a line on screen with its outline; empty when the line has none.
ScreenBox InkOnScreen(const TextLine& line, const CardTextPanel& panel) {
    if (line.right <= line.left) return {};
    const int edge = panel.style.edge;
    return {panel.texture.left + line.left - edge, panel.texture.top + line.top - edge,
            panel.texture.left + line.right + edge, panel.texture.top + line.bottom + edge};
}

// Why the renderer began this line: inside a word (both sides of the wrap are letters)
// or after a space.
std::string WrapFault(const std::string& before, const std::string& after) {
    const bool split =
        !before.empty() && !after.empty() && before.back() != ' ' && after.front() != ' ';
    if (!split) return "the renderer wraps the line above here: break it with <br>";
    // A space is never the second byte of a Shift JIS character, so a byte search cannot cut one
    // in half. With "at Cra" before and "dda now" after, the message names "Cra|dda".
    const size_t start = before.find_last_of(' ');
    const size_t end = after.find(' ');
    const std::string head = before.substr(start == std::string::npos ? 0 : start + 1);
    return "the renderer wraps the line above inside the word \"" + Readable(head) + "|" +
           Readable(after.substr(0, end)) + "\"";
}

}  // namespace

// Strict comparisons let boxes share an edge: one ending at x 100 is clear of one starting there.
bool BoxesOverlap(const ScreenBox& a, const ScreenBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A line counts if its height and lower outline end no lower than the topmost caption, or the
// texture's bottom without captions. With first_top 1, height 14, edge 1, step 16 and a limit of
// 66, the tops 1, 17, 33 and 49 fit, giving 4. The step must be positive or the loop would not
// end.
int PanelLines(const CardTextPanel& panel) {
    int captions_top = panel.texture.bottom;
    for (const ScreenBox& caption : panel.captions)
        captions_top = std::min(captions_top, caption.top);
    const TextStyle& style = panel.style;
    const int first_top = panel.texture.top + style.start_y + style.edge;
    const int step = style.height + style.line_spacing;
    int lines = 0;
    while (first_top + lines * step + style.height + style.edge <= captions_top) ++lines;
    return lines;
}

std::vector<std::string> CardTextFaults(const std::string& description,
                                        const CardTextPanel& panel) {
    CTextRenderer renderer;
    renderer.SetStyle(panel.style);
    const int width = panel.texture.right - panel.texture.left;
    const int height = panel.texture.bottom - panel.texture.top;
    const std::vector<TextLine> lines = renderer.LayoutText(description.c_str(), width, height);
    const int shown = PanelLines(panel);
    std::vector<std::string> faults;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        const std::string name =
            "line " + std::to_string(i + 1) + " \"" + Readable(line.glyphs) + "\": ";
        if (line.wrapped && i > 0)
            faults.push_back(name + WrapFault(lines[i - 1].glyphs, line.glyphs));
        // The index counts from 0, so with 4 lines shown the fifth is the first reported; blank
        // lines are let through.
        if (static_cast<int>(i) >= shown && !line.glyphs.empty()) {
            faults.push_back(name + "the panel shows " + std::to_string(shown) + " lines");
        }
        const ScreenBox ink = InkOnScreen(line, panel);
        // An empty box inside another would still count as overlapping, so lines without ink stop
        // here.
        if (ink.right <= ink.left) continue;
        if (BoxesOverlap(ink, panel.label)) {
            faults.push_back(name + "runs under the kind label (to x " + std::to_string(ink.right) +
                             ", the label starts at x " + std::to_string(panel.label.left) + ")");
        }
        for (const ScreenBox& caption : panel.captions) {
            if (!BoxesOverlap(ink, caption)) continue;
            faults.push_back(name + "runs under the caption at (" + std::to_string(caption.left) +
                             ", " + std::to_string(caption.top) + ")");
        }
    }
    return faults;
}
