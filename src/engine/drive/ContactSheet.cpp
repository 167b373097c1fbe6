/*
 * Resize averages blocks of source pixels into a picture of the wanted width, and Tile lays such
 * cells out on one coloured sheet. Tile resizes everything first, because row heights and the
 * sheet's size follow from the cells. It then fills the sheet and pastes last, since filling would
 * paint over the cells. Pixels are three bytes each, row after row without padding, and an empty
 * WindowImage stands for no result.
 */
#include "engine/drive/ContactSheet.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr int kGap = 8;

void Fill(WindowImage& image) {
    for (size_t i = 0; i < image.rgb.size(); ++i) image.rgb[i] = ContactSheet::kBackground[i % 3];
}

void Paste(WindowImage& sheet, const WindowImage& picture, int left, int top) {
    // Only the bottom and right edges are clipped, so `left` and `top` must lie inside the sheet.
    for (int y = 0; y < picture.height && top + y < sheet.height; ++y) {
        const auto* from = &picture.rgb[static_cast<size_t>(y) * picture.width * 3];
        auto* to = &sheet.rgb[(static_cast<size_t>(top + y) * sheet.width + left) * 3];
        std::copy(from, from + static_cast<size_t>(std::min(picture.width, sheet.width - left)) * 3, to);
    }
}

}  // namespace

WindowImage ContactSheet::Resize(const WindowImage& picture, int width) {
    WindowImage result;
    if (picture.width <= 0 || picture.height <= 0 || width <= 0) return result;
    result.width = width;
    // The 64-bit product keeps height times width from overflowing an int. 1080 by 1920 at width
    // 270 gives 480 rows; 4000 by 10 gives 0, raised to 1.
    result.height = std::max(1, static_cast<int>(static_cast<int64_t>(picture.height) * width / picture.width));
    result.rgb.resize(static_cast<size_t>(result.width) * result.height * 3);
    for (int y = 0; y < result.height; ++y) {
        const int y0 = y * picture.height / result.height;
        // When a picture grows, a span can come out empty: for row 0 of 4 from 2 source rows, 1 *
        // 2 / 4 is 0. It is raised to one row, as columns are below, so `count` is never 0.
        const int y1 = std::max(y0 + 1, (y + 1) * picture.height / result.height);
        for (int x = 0; x < result.width; ++x) {
            const int x0 = x * picture.width / result.width;
            const int x1 = std::max(x0 + 1, (x + 1) * picture.width / result.width);
            uint32_t sum[3] = {0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const uint8_t* p = &picture.rgb[(static_cast<size_t>(sy) * picture.width + sx) * 3];
                    for (int c = 0; c < 3; ++c) sum[c] += p[c];
                }
            }
            const uint32_t count = static_cast<uint32_t>((y1 - y0) * (x1 - x0));
            uint8_t* out = &result.rgb[(static_cast<size_t>(y) * result.width + x) * 3];
            for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(sum[c] / count);
        }
    }
    return result;
}

WindowImage ContactSheet::Tile(const std::vector<WindowImage>& pictures, int columns, int cellWidth) {
    std::vector<WindowImage> cells;
    for (const WindowImage& picture : pictures) cells.push_back(Resize(picture, cellWidth));
    // Removed before anything is counted, so later pictures move up and no empty cell is left.
    std::erase_if(cells, [](const WindowImage& cell) { return cell.width == 0; });
    WindowImage sheet;
    if (cells.empty()) return sheet;
    // The return above keeps the upper bound at 1 or more, which clamp needs.
    columns = std::clamp(columns, 1, static_cast<int>(cells.size()));
    // Rounds up: 5 cells in 4 columns make (5 + 3) / 4 = 2 rows.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    std::vector<int> rowHeights(static_cast<size_t>(rows), 0);
    for (size_t i = 0; i < cells.size(); ++i) {
        int& height = rowHeights[i / static_cast<size_t>(columns)];
        height = std::max(height, cells[i].height);
    }
    // One gap at the left and one after each column: 4 columns of 270 give 8 + 4 * 278 = 1120.
    sheet.width = kGap + columns * (cellWidth + kGap);
    sheet.height = kGap;
    for (int height : rowHeights) sheet.height += height + kGap;
    sheet.rgb.resize(static_cast<size_t>(sheet.width) * sheet.height * 3);
    Fill(sheet);
    int top = kGap;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const size_t index = static_cast<size_t>(row * columns + column);
            // The last row may be short; its free places keep the background.
            if (index < cells.size()) Paste(sheet, cells[index], kGap + column * (cellWidth + kGap), top);
        }
        top += rowHeights[static_cast<size_t>(row)] + kGap;
    }
    return sheet;
}

}  // namespace Engine
