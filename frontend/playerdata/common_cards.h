#pragma once

#include <cstdint>

#include "engine/render/texture_handle.h"

class CardList;

// The common (system) cards every list falls back to, the card-bar picture of the card
// banners, the style of card names and the size of card pictures.

// Loads the card bar and the common table with pictures and names; names shade from white
// to (r, g, b).
bool InitCommonCards(std::uint8_t r, std::uint8_t g, std::uint8_t b);
// Releases the common list's textures and the card bar, and empties the list.
void ReleaseCommonCards();

const CardList& GetCommonCardList();
TextureHandle GetCardBarTexture();

// The size of the last card picture loaded (every card picture sprite uses it).
void GetCardPictureSize(int* width, int* height);
void SetCardPictureSize(int width, int height);

// Renders a batch of card names ("NAME<br>" each) into a new name texture with the
// card-name style; 0 when there is no device. Safe from the loader thread.
TextureHandle RenderCardNames(const char* text);
