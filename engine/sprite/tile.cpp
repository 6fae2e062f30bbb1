/*
 * Draws one cell at a time from a regular grid in a texture. Setup turns the grid origin and cell
 * size into texture units once; DrawCell then derives the cell's texture rectangle, places the
 * quad and submits it. No current cell is kept between draws.
 */
#include "engine/sprite/tile.h"

#include "engine/render/draw_backend.h"

void CTile::Setup(TextureHandle texture_handle, int origin_x, int origin_y, int cell_width,
                  int cell_height, int centre_x_px, int centre_y_px) {
    texture = texture_handle;
    width = static_cast<float>(cell_width);
    height = static_cast<float>(cell_height);
    centre_x = static_cast<float>(centre_x_px);
    centre_y = static_cast<float>(centre_y_px);
    int texture_width = 0;
    int texture_height = 0;
    GetDrawBackend().GetTextureSize(texture, &texture_width, &texture_height);
    float tw = static_cast<float>(texture_width);
    float th = static_cast<float>(texture_height);
    origin_u = static_cast<float>(origin_x) / tw;
    origin_v = static_cast<float>(origin_y) / th;
    cell_u = width / tw;
    cell_v = height / th;
    ResetVertexDefaults();
    scale_x = 1.0f;
    scale_y = 1.0f;
    rotation = 0.0f;
}

void CTile::SetupTopLeft(TextureHandle texture_handle, int origin_x, int origin_y, int cell_width,
                         int cell_height) {
    Setup(texture_handle, origin_x, origin_y, cell_width, cell_height, 0, 0);
}

void CTile::DrawCell(float x, float y, int column, int row) {
    // Both edges are multiplied out from the origin, so neighbouring cells compute their shared
    // edge identically. With 32-pixel cells in a 256-pixel texture and origin 0, column 3 spans
    // 0.375 to 0.5. Columns and rows are not checked against the texture size.
    float u0 = origin_u + static_cast<float>(column) * cell_u;
    float u1 = origin_u + static_cast<float>(column + 1) * cell_u;
    float v0 = origin_v + static_cast<float>(row) * cell_v;
    float v1 = origin_v + static_cast<float>(row + 1) * cell_v;
    SetUVRect(u0, v0, u1, v1);
    PlaceAt(x, y, width, height, centre_x, centre_y, scale_x, scale_y, rotation);
    Submit(kSpriteVertexFormat);
}
