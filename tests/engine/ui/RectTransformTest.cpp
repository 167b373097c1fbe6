#include "UiFixture.h"

namespace Engine {
namespace {

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, TheRootCanvasIsTheReferenceWidthAndItsWorldIsScreenPixels) {
    EXPECT_TRUE(Near(canvas->size(), {1080, 1920}));
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
    const Rect bounds = canvas->rectTransform().WorldBounds();
    EXPECT_TRUE(Near(bounds.position(), {0, 0}));
    EXPECT_TRUE(Near(bounds.size(), {540, 960}));
    // A wide window keeps the height and grows the width.
    Canvas::SetScreenSize({1920, 960});
    Canvas::SortedCanvases();
    EXPECT_TRUE(Near(canvas->size(), {3840, 1920}));
    // A window of no size is taken as one pixel and breaks nothing.
    Canvas::SetScreenSize({0, 0});
    Canvas::SortedCanvases();
    EXPECT_GT(canvas->size().x, 0);
    EXPECT_TRUE(std::isfinite(canvas->scaleFactor()));
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vector2 worldMin, worldMax;  // in canvas units from the parent's lower left
    };
    const Case cases[] = {
        {"centred point anchors", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 10}, {90, 45}, {110, 55}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10}, {190, 90}},
        {"top right corner, pivot there", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 20}, {175, 75}, {195, 95}},
        {"bottom band", {0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {0, 30}, {0, 4}, {200, 34}},
        {"anchors beyond the parent", {1.5f, 0}, {1.5f, 0}, {0, 0}, {0, 0}, {10, 10}, {300, 0}, {310, 10}},
    };
    Ref<RectTransform> parent = Box("parent", {200, 100});
    parent->SetAnchors({0, 0}, {0, 0});
    parent->SetPivot({0, 0});
    parent->SetAnchoredPosition({0, 0});
    for (const Case& c : cases) {
        Ref<RectTransform> child = Box(c.name, {1, 1}, &parent->gameObject());
        child->SetAnchors(c.anchorMin, c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetAnchoredPosition(c.anchored);
        child->SetSizeDelta(c.sizeDelta);
        const Rect world = child->WorldBounds();  // pixels: half a canvas unit each
        EXPECT_TRUE(Near(world.position() * 2.0f, c.worldMin)) << c.name;
        EXPECT_TRUE(Near((world.position() + world.size()) * 2.0f, c.worldMax)) << c.name;
    }
}

TEST_F(RectTransformTest, OffsetsAreAViewOfAnchoredPositionAndSize) {
    Ref<RectTransform> parent = Box("parent", {200, 100});
    Ref<RectTransform> child = Box("child", {10, 10}, &parent->gameObject());
    child->SetAnchors({0, 0}, {1, 1});
    child->SetPivot({0.25f, 0.5f});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -5});
    EXPECT_TRUE(Near(child->offsetMin(), {10, 20}));
    EXPECT_TRUE(Near(child->offsetMax(), {-30, -5}));
    EXPECT_TRUE(Near(child->size(), {160, 75}));
    EXPECT_TRUE(Near(child->sizeDelta(), {-40, -25}));
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    EXPECT_TRUE(Near(child->size(), {50, 75}));
}

TEST_F(RectTransformTest, AParentsResizeMovesItsChildrenAtOnce) {
    Ref<RectTransform> parent = Box("parent", {200, 100});
    Ref<RectTransform> child = Box("child", {20, 20}, &parent->gameObject());
    child->SetAnchors({1, 1}, {1, 1});
    child->SetPivot({1, 1});
    parent->SetSizeDelta({400, 100});
    // The parent is centred on the 540x960 screen; its right edge is now 100 pixels right of the centre.
    EXPECT_TRUE(Near(child->WorldBounds().position() + child->WorldBounds().size(), {270 + 100, 480 + 25}));
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldPositionAndTransformMovesAreReadBack) {
    Ref<RectTransform> a = Box("a", {100, 100});
    a->SetAnchoredPosition({-200, 0});
    Ref<RectTransform> b = Box("b", {300, 300});
    b->SetAnchors({1, 0}, {1, 0});
    b->SetAnchoredPosition({-150, 150});
    Ref<RectTransform> item = Box("item", {40, 40}, &a->gameObject());
    item->SetAnchoredPosition({10, 20});
    const Rect before = item->WorldBounds();
    item->transform().SetParent(&b->transform());
    EXPECT_TRUE(Near(item->WorldBounds().position(), before.position()));
    EXPECT_TRUE(Near(item->WorldBounds().size(), before.size()));
    // Its anchored position is now measured in the new parent.
    item->SetAnchoredPosition(item->anchoredPosition() + Vector2(10, 0));
    EXPECT_TRUE(Near(item->WorldBounds().position(), before.position() + Vector2(5, 0)));
    // A move made on the transform itself, as a tween would, shows in the anchored position.
    const Vector2 anchored = item->anchoredPosition();
    item->transform().SetLocalPosition(item->transform().localPosition() + Vector3(6, 0, 0));
    EXPECT_TRUE(Near(item->anchoredPosition(), anchored + Vector2(6, 0)));
}

TEST_F(RectTransformTest, ScreenPointsMapToLocalPointsAlsoOnARectangleTurnedAround) {
    Ref<RectTransform> box = Box("box", {200, 100});
    Vector2 local;
    ASSERT_TRUE(box->ScreenPointToLocal({270 + 25, 480 - 10}, local));
    EXPECT_TRUE(Near(local, {50, -20}));
    EXPECT_TRUE(box->ContainsScreenPoint({270 + 49, 480}));
    EXPECT_FALSE(box->ContainsScreenPoint({270 + 51, 480}));
    // Turned half round about y, left and right swap.
    box->transform().SetLocalEulerAngles({0, 180, 0});
    ASSERT_TRUE(box->ScreenPointToLocal({270 + 25, 480}, local));
    EXPECT_TRUE(Near(local, {-50, 0}));
    // Seen edge on there is no point.
    box->transform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(box->ScreenPointToLocal({270, 480}, local));
}

}  // namespace
}  // namespace Engine
