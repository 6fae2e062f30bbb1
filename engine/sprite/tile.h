#pragma once

#include "engine/sprite/sprite_base.h"

// A sprite over a grid of equal cells of one texture; each draw picks a cell.
class CTile : public CSpriteBase {
  public:
    void Setup(TextureHandle texture, int origin_x, int origin_y, int cell_width, int cell_height,
               int centre_x, int centre_y);
    void SetupTopLeft(TextureHandle texture, int origin_x, int origin_y, int cell_width,
                      int cell_height);
    // Draws the cell at (column, row) of the grid, placed like a sprite at (x, y).
    void DrawCell(float x, float y, int column, int row);

    float width = 0.0f;
    float height = 0.0f;
    float centre_x = 0.0f;
    float centre_y = 0.0f;
    float scale_x = 1.0f;
    float scale_y = 1.0f;
    float rotation = 0.0f;
    float origin_u = 0.0f;
    float origin_v = 0.0f;
    float cell_u = 0.0f;
    float cell_v = 0.0f;
};
