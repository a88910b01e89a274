// The title picture: a woodcut-style circular diagram of the world and the heavens.
#pragma once

#include "indexed_image.h"

namespace quarvel::art {

inline constexpr int kTitleWidth = 224;
inline constexpr int kTitleHeight = 238;

// Draws the title picture, 224 by 238 pixels on a palette of 256 colours; the same on every
// call.
IndexedImage drawTitlePicture();

} // namespace quarvel::art
