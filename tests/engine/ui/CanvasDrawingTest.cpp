#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "UiRenderFixture.h"
#include "engine/core/AllocationCounter.h"
#include "engine/data/Json.h"
#include "engine/data/JsonSerializer.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

using CanvasDrawingTest = UiRenderTest;

uint32_t PixelAt(const WindowImage& image, int x, int yFromBottom) {
    return image.At(x, image.height - 1 - yFromBottom);
}

int Red(uint32_t rgb) { return static_cast<int>((rgb >> 16) & 255); }

TEST_F(CanvasDrawingTest, AScreenOfAtlasSpritesAndTextsBatchesIntoAFewDrawCallsAndAStillFrameRebuildsNothing) {
    // 300 cards, slots and icons of two atlases, and 100 labels over them, interleaved in the tree as a real
    // list would be.
    const char* sprites[] = {"card_rare", "coins", "slot_epic", "gems", "panel_row", "star"};
    for (int i = 0; i < 300; ++i) {
        Ref<Image> image = Sprite(sprites[i % 6], {60, 60});
        image->rectTransform().SetAnchoredPosition({-480.0f + (i % 15) * 66.0f, -900.0f + (i / 15) * 88.0f});
        if (i % 6 == 0) image->SetType(ImageType::Sliced);
        if (i % 3 == 0) {
            Ref<Text> label = Box("label", {60, 30}, &image->gameObject())->gameObject().AddComponent<Text>();
            label->SetFontSize(20);
            label->SetText(std::to_string(i));
        }
    }
    Draw();
    EXPECT_LE(UiStats::current().drawCalls, 20);
    EXPECT_EQ(400, UiStats::current().meshesRebuilt);
    std::printf("300 images and 100 texts: %d draw calls\n", UiStats::current().drawCalls);
    // A still frame makes nothing again and lays out nothing. Its allocations are shown, not judged: the software
    // GL driver makes some of its own in every draw call.
    UiStats::Reset();
    AllocationCounter::Start();
    const auto start = std::chrono::steady_clock::now();
    renderer->Render(window->DrawableSize(), window->Framebuffer());
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const int64_t allocations = AllocationCounter::Stop();
    std::printf("a still frame of them: %.2f ms on the CPU, %lld allocations\n", milliseconds,
                static_cast<long long>(allocations));
    EXPECT_EQ(0, UiStats::current().meshesRebuilt);
    EXPECT_EQ(0, UiStats::current().batchesBuilt);
    EXPECT_EQ(0, UiStats::current().layoutsRun);
    EXPECT_LE(UiStats::current().drawCalls, 20);
}

TEST_F(CanvasDrawingTest, OnlyTheGraphicThatChangedIsMadeAgain) {
    Ref<Image> a = Sprite("panel", {200, 200});
    Ref<Image> b = Sprite("coins", {64, 64});
    Draw();
    b->SetColor({1, 0, 0, 1});
    Draw();
    EXPECT_EQ(1, UiStats::current().meshesRebuilt);
    a->rectTransform().SetAnchoredPosition({10, 0});
    Draw();
    EXPECT_EQ(1, UiStats::current().meshesRebuilt);
}

// The distinct screen x of a graphic's corners, left to right.
std::vector<float> ColumnsOf(const Graphic& graphic) {
    std::vector<float> xs;
    for (const UiVertex& vertex : graphic.vertices()) xs.push_back(vertex.position.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [](float a, float b) { return std::abs(a - b) < 1e-3f; }), xs.end());
    return xs;
}

TEST_F(CanvasDrawingTest, ASlicedImageWithABorderReferenceScalesItsCornersWithItsShorterSide) {
    struct Case {
        Vector2 size;
        float reference;
        float border;  // canvas units of the left border; the canvas shows two units a pixel
    };
    // The panel's border is 36 pixels, 72 units at a multiplier of 0.5.
    const Case cases[] = {
        {{270, 270}, 0, 72},    // no reference: the border keeps its size
        {{150, 230}, 0, 72},    // nor on a small card, where the corners crowd it
        {{140, 230}, 0, 70},    // until the borders meet, and shrink alike
        {{270, 270}, 270, 72},  // at the reference the multiplier alone counts
        {{150, 230}, 270, 40},  // a small card's corners shrink with its shorter side
        {{540, 600}, 270, 144},
    };
    Ref<Image> image = Sprite("panel", {270, 270});
    image->SetType(ImageType::Sliced);
    image->SetPixelsPerUnitMultiplier(0.5f);
    for (const Case& c : cases) {
        image->rectTransform().SetSizeDelta(c.size);
        JsonSerializer::Overwrite(Json::Parse(fmt::format(R"({{"borderReferenceSize": {}}})", c.reference)), *image);
        image->SetVerticesDirty();
        image->Refresh({-1e6f, -1e6f, 1e6f, 1e6f}, 1);
        const std::vector<float> xs = ColumnsOf(*image);
        // Borders that meet leave no middle column.
        ASSERT_GE(xs.size(), 3u) << c.size.x << " " << c.reference;
        EXPECT_NEAR(c.border / 2, xs[1] - xs[0], 0.05f) << c.size.x << " " << c.reference;
        EXPECT_NEAR(c.size.x / 2, xs.back() - xs.front(), 0.05f) << c.size.x << " " << c.reference;
    }
}

TEST_F(CanvasDrawingTest, AMissingSpriteIsAnErrorNamingItAndDrawsNothing) {
    Ref<Image> image = Sprite("no_such_sprite", {100, 100});
    Sprite("coins", {64, 64});
    const WindowImage picture = Draw();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(std::string::npos, errors.front().find("no_such_sprite"));
    EXPECT_EQ(1, UiStats::current().drawCalls);
    EXPECT_EQ(1u, errors.size());  // once, not every frame
    Draw();
    EXPECT_EQ(1u, errors.size());
    errors.clear();
}

TEST_F(CanvasDrawingTest, MasksGroupsAndDisabledCanvasesShapeWhatIsDrawn) {
    Ref<RectTransform> viewport = Box("viewport", {200, 200});
    viewport->gameObject().AddComponent<RectMask>()->SetPadding({20, 20, 20, 20});
    Ref<Image> inside = Sprite("", {400, 400}, &viewport->gameObject());
    inside->SetColor({1, 0, 0, 1});
    WindowImage picture = Draw();
    // The screen centre is (270, 480); the mask keeps 80 units each way, 40 pixels.
    EXPECT_GT(Red(PixelAt(picture, 270 + 35, 480)), 200);
    EXPECT_LT(Red(PixelAt(picture, 270 + 45, 480)), 50);
    // A group at half alpha halves the red over the dark ground.
    Ref<CanvasGroup> group = viewport->gameObject().AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    picture = Draw();
    EXPECT_NEAR(Red(PixelAt(picture, 270, 480)), 130, 12);
    // A disabled canvas draws nothing, but its objects stay active.
    canvas->SetEnabled(false);
    picture = Draw();
    EXPECT_LT(Red(PixelAt(picture, 270, 480)), 50);
    EXPECT_TRUE(inside->gameObject().activeInHierarchy());
}

TEST_F(CanvasDrawingTest, AZeroSizeWindowDrawsWithoutFault) {
    Sprite("panel", {300, 300});
    window->SetSize(0, 0);
    Draw();
    window->SetSize(540, 960);
    Draw();
    EXPECT_EQ(1, UiStats::current().drawCalls);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST_F(CanvasDrawingTest, FilledImagesCoverTheirShareFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        Vector2 lit, dark;  // pixels from the image's centre
    };
    // Half filled, a 200-unit (100-pixel) square.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, true, {-30, 0}, {30, 0}},
        {FillMethod::Horizontal, 1, true, {30, 0}, {-30, 0}},
        {FillMethod::Vertical, 0, true, {0, -30}, {0, 30}},
        {FillMethod::Radial360, 0, true, {-30, -10}, {30, -10}},  // from the bottom, clockwise: the left half
        {FillMethod::Radial360, 0, false, {30, -10}, {-30, -10}},
        {FillMethod::Radial90, 0, true, {-30, 30}, {30, -30}},  // round the lower left corner from the top
    };
    Ref<Image> image = Sprite("white", {200, 200});
    image->SetType(ImageType::Filled);
    image->SetFillAmount(0.5f);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        const WindowImage picture = Draw();
        const int method = static_cast<int>(c.method);
        EXPECT_GT(Red(PixelAt(picture, 270 + static_cast<int>(c.lit.x), 480 + static_cast<int>(c.lit.y))), 200)
            << method << " " << c.origin;
        EXPECT_LT(Red(PixelAt(picture, 270 + static_cast<int>(c.dark.x), 480 + static_cast<int>(c.dark.y))), 50)
            << method << " " << c.origin;
    }
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

int Green(uint32_t rgb) { return static_cast<int>((rgb >> 8) & 255); }

TEST_F(CanvasDrawingTest, MaterialCopiesTintWindowAndGreyTheirGraphicsOnly) {
    Ref<Image> a = Sprite("", {200, 200});
    a->SetColor({1, 0, 0, 1});
    a->rectTransform().SetAnchoredPosition({-250, 0});
    Ref<Image> b = Sprite("", {200, 200});
    b->SetColor({1, 0, 0, 1});
    b->rectTransform().SetAnchoredPosition({250, 0});
    Ref<UiMaterial> window = UiMaterial::Default()->Copy();
    window->SetFloat("_MinX", 0.5f);
    window->SetColor("_Color", {1, 1, 1, 0.5f});
    a->SetMaterial(window);
    b->SetMaterial(UiMaterial::Greyscale());
    const WindowImage picture = Draw();
    // The window keeps the right half of a, at half strength.
    EXPECT_LT(Red(PixelAt(picture, 270 - 125 - 30, 480)), 40);
    EXPECT_NEAR(Red(PixelAt(picture, 270 - 125 + 30, 480)), 130, 12);
    // Red in grey is its brightness, alike in every channel.
    const uint32_t grey = PixelAt(picture, 270 + 125, 480);
    EXPECT_NEAR(Red(grey), Green(grey), 2);
    EXPECT_NEAR(Red(grey), 76, 6);
    EXPECT_FALSE(UiMaterial::Default()->HasFloat("_MinX"));
    EXPECT_EQ(2, UiStats::current().drawCalls);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

TEST_F(CanvasDrawingTest, NestedCanvasesSortOnTheirOwnYetFadeWithTheirWindow) {
    Ref<RectTransform> window = Box("Window", {400, 400});
    window->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Ref<GameObject> popupObject = GameObject::Create("Popup", &window->transform());
    Ref<Canvas> popup = popupObject->AddComponent<Canvas>();
    popup->SetOverrideSorting(true);
    popup->SetSortOrder(10);
    Ref<Image> red = Sprite("", {200, 200}, popupObject.get());
    red->SetColor({1, 0, 0, 1});
    // Drawn later in the tree, but under the popup's order.
    Ref<Image> green = Sprite("", {300, 300});
    green->SetColor({0, 1, 0, 1});
    WindowImage picture = Draw();
    EXPECT_NEAR(Red(PixelAt(picture, 270, 480)), 128, 12);
    EXPECT_GT(Green(PixelAt(picture, 270, 480)), 100);
    EXPECT_EQ("Canvas/Window/Popup/", EventSystem::HitTest({270, 480}).path.substr(0, 20));
    // Switched off, the popup neither draws nor takes the finger, and its objects stay awake.
    popup->SetEnabled(false);
    picture = Draw();
    EXPECT_LT(Red(PixelAt(picture, 270, 480)), 40);
    EXPECT_EQ("Canvas/", EventSystem::HitTest({270, 480}).path.substr(0, 7));
    EXPECT_TRUE(red->isActiveAndEnabled());
}

TEST_F(CanvasDrawingTest, ATextKnowsItsPreferredSizeInTheCallThatSetsIt) {
    Ref<Text> text = Box("Label", {300, 60})->gameObject().AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("PLAY");
    const float shortWidth = text->preferredWidth();
    text->SetText("PLAY THE MISSION AGAIN");
    EXPECT_GT(shortWidth, 40);
    EXPECT_GT(text->preferredWidth(), shortWidth * 3);
    // Wrapped at its 300 units, the long one takes more than one line.
    EXPECT_GT(text->preferredHeight(), 40 * 1.5f);
}

TEST_F(CanvasDrawingTest, ATextWhoseGlyphsSpillOntoASecondAtlasPageDrawsThemAll) {
    GlyphAtlas& atlas = GlyphAtlas::shared();
    atlas.Clear();
    Ref<Text> text = Box("Label", {400, 200})->gameObject().AddComponent<Text>();
    text->SetFontSize(100);
    text->SetAlignment(HorizontalAlignment::Center, VerticalAlignment::Middle);
    text->SetText("I");
    Draw();
    // Other texts fill the first page, so the next new glyph lands on a second one.
    const Ref<Font> font = FontLibrary::Default();
    ASSERT_TRUE(font);
    for (uint32_t glyph = 1; atlas.pageCount() < 2; ++glyph) atlas.Get(*font, glyph, GlyphAtlas::MaxPixelSize, {});
    text->SetText("IH");
    const WindowImage picture = Draw();
    const std::vector<GlyphQuad>& quads = text->geometry().quads;
    ASSERT_EQ(2u, quads.size());
    EXPECT_NE(quads[0].page, quads[1].page);
    for (const GlyphQuad& quad : quads) {
        // The canvas is shown at half size, centred in the window.
        const Vector2 centre = Vector2(270, 480) + quad.rect.center() * 0.5f;
        EXPECT_GT(Red(PixelAt(picture, static_cast<int>(centre.x), static_cast<int>(centre.y))), 200)
            << "the glyph of page " << quad.page << " is not drawn";
    }
    EXPECT_EQ(2, UiStats::current().drawCalls);
    atlas.Clear();
}

}  // namespace
}  // namespace Engine
