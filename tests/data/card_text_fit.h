#pragma once

#include <string>
#include <vector>

#include "engine/text/text_style.h"

// Whether a card's description fits the deck editor's description panel. Laid out with the
// renderer's own metrics, a description breaks only where its "<br>" says (the renderer
// wraps at any glyph, splitting words), keeps clear of the kind label beside its lines and
// of the captions below it, and holds no more lines than the panel shows above the captions.

// A rectangle on screen; right and bottom lie just outside it.
struct ScreenBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The two rectangles share a pixel.
bool BoxesOverlap(const ScreenBox& a, const ScreenBox& b);

struct CardTextPanel {
    TextStyle style;
    ScreenBox texture;                // where the description texture stands, and its size
    ScreenBox label;                  // the card's kind label
    std::vector<ScreenBox> captions;  // what stands below the label over the texture
};

// The lines whose cells end above the highest caption.
int PanelLines(const CardTextPanel& panel);

// One message for each fault of a line, naming it ("line 2 \"...\": ..."); none when the
// description fits.
std::vector<std::string> CardTextFaults(const std::string& description, const CardTextPanel& panel);
