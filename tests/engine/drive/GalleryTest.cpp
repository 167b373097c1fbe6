#include <gtest/gtest.h>

#include <algorithm>

#include "engine/drive/DriveFixture.h"
#include "engine/drive/Gallery.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowImage.h"
#include "engine/world/rendering/WorldRendering.h"

namespace Engine::Testing {

namespace {

WindowImage Filled(int width, int height, uint8_t red) {
    WindowImage image{width, height, {}};
    image.rgb.assign(static_cast<size_t>(width) * height * 3, red);
    return image;
}

}  // namespace

TEST(GalleryPictureTest, OnlyAPictureOfOneColourIsFlat) {
    WindowImage flat = Filled(4, 3, 12);
    WindowImage lastPixel = flat;
    lastPixel.rgb.back() = 13;
    WindowImage firstPixel = flat;
    firstPixel.rgb[1] = 0;
    EXPECT_TRUE(flat.IsOneColour());
    EXPECT_TRUE(Filled(1, 1, 200).IsOneColour());
    EXPECT_FALSE(lastPixel.IsOneColour());
    EXPECT_FALSE(firstPixel.IsOneColour());
}

// A second page under a taken name once replaced the first silently; the first now keeps it.
TEST(GalleryPictureTest, ASecondPageOfATakenNameIsRefused) {
    Gallery::Add("test-repeated-page", "first", [](Application&) { return WindowImage{}; });
    Gallery::Add("test-repeated-page", "second", [](Application&) { return WindowImage{}; });
    const auto& pages = Gallery::pages();
    EXPECT_EQ(std::count_if(pages.begin(), pages.end(),
                            [](const Gallery::Page& page) { return page.name == "test-repeated-page"; }),
              1);
    auto page = std::find_if(pages.begin(), pages.end(),
                             [](const Gallery::Page& page) { return page.name == "test-repeated-page"; });
    EXPECT_EQ(page->sheet, "first");
}

// The street's pages ran before the enemies' and took the world's window away with them, so every later 3D page
// came out as the bare clear colour.
TEST_F(DriveTest, AStreetPageLeavesTheWorldDrawingIntoTheWindow) {
    Application& game = Start();
    const auto& pages = Gallery::pages();
    auto day = std::find_if(pages.begin(), pages.end(),
                            [](const Gallery::Page& page) { return page.name == "world-street-day"; });
    ASSERT_NE(day, pages.end());
    EXPECT_FALSE(day->draw(game).IsOneColour());
    EXPECT_EQ(WorldRendering::window().get(), &game.window());
    EXPECT_NE(WorldRendering::renderer(), nullptr);
}

}  // namespace Engine::Testing
