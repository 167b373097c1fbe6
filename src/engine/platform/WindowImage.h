#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// RGB pixels read back from a frame, top row first.
struct WindowImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    /// The pixel at x, y from the top left as 0xRRGGBB; 0 outside the image.
    uint32_t At(int x, int y) const;
    /// Whether every pixel has the colour of the first: a frame where nothing but the clear was drawn.
    bool IsOneColour() const;
    /// Writes a PNG, creating the folders on the way; false with an error line when it cannot.
    bool WritePng(const std::string& path) const;
};

}  // namespace Engine
