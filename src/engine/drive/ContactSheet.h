#pragma once
#include <cstdint>
#include <vector>

#include "engine/platform/WindowImage.h"

namespace Engine {

/// Tiles pictures into one, each shrunk to a cell of the same width and kept in its proportions, in rows on
/// the menus' navy, so that a reader takes in a whole family of pages at a glance.
class ContactSheet {
public:
    /// The menus' navy, behind the cells and behind transparent pictures.
    static constexpr uint8_t kBackground[3] = {0x0C, 0x21, 0x47};

    static WindowImage Tile(const std::vector<WindowImage>& pictures, int columns = 4, int cellWidth = 270);
    /// A picture shrunk (or grown) to a width, by averaging the pixels each new one covers.
    static WindowImage Resize(const WindowImage& picture, int width);
};

}  // namespace Engine
