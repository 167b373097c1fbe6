#include "UiFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {
namespace {

/// A 400x400 vertical list of 2000 units, its top at the viewport's top, dragged by a finger frame by frame.
class ScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        Ref<RectTransform> viewport = Box("List", {400, 400});
        viewport->gameObject().AddComponent<Image>();
        viewport->gameObject().AddComponent<RectMask>();
        content = Box("Content", {0, 2000}, &viewport->gameObject());
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        scroll = viewport->gameObject().AddComponent<ScrollRect>();
        scroll->SetContent(content);
        scroll->SetAxes(false, true);
        scroll->onValueChanged.Add(this, [this](Vector2) { ++changes; });
    }

    /// Drags from the centre by `pixels` over `frames` frames, lifts, and lets a few seconds pass.
    void Fling(float pixels, int frames) {
        PointerSample finger{0, {270, 480}, true};
        for (int i = 0; i <= frames; ++i) {
            finger.position.y = 480 + pixels * static_cast<float>(i) / static_cast<float>(frames);
            events->Process({&finger, 1});
            Frames(1, 1 / 60.0f);
        }
        events->Process({});
    }

    Ref<EventSystem> events;
    Ref<RectTransform> content;
    Ref<ScrollRect> scroll;
    int changes = 0;
};

TEST_F(ScrollRectTest, AFlingGlidesOnSlowsAndSettlesWithinBounds) {
    Fling(150, 6);  // 300 canvas units upwards in a tenth of a second
    const float released = content->anchoredPosition().y;
    EXPECT_NEAR(released, 300, 30);
    Frames(30, 1 / 60.0f);
    EXPECT_GT(content->anchoredPosition().y, released + 100);
    Frames(600, 1 / 60.0f);
    EXPECT_EQ(Vector2(0), scroll->velocity());
    const float y = scroll->normalizedPosition().y;
    EXPECT_GE(y, 0.0f);
    EXPECT_LE(y, 1.0f);
    EXPECT_GT(changes, 10);
}

TEST_F(ScrollRectTest, PulledPastTheTopItSpringsBack) {
    Fling(-100, 10);  // downwards, beyond the top
    EXPECT_LT(content->anchoredPosition().y, 0);
    EXPECT_GT(content->anchoredPosition().y, -200);  // rubber band: less than the finger's 200 units
    Frames(120, 1 / 60.0f);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 1e-3f);
}

TEST_F(ScrollRectTest, CodeSetsTheNormalisedPositionEvenWhileDisabled) {
    scroll->SetEnabled(false);
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_NEAR(content->anchoredPosition().y, 1600, 1e-2f);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-2f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.5f, 1e-4f);
}

TEST_F(ScrollRectTest, TheWheelScrollsTheListUnderThePointer) {
    PointerSample mouse{0, {270, 480}, false};
    events->Process({&mouse, 1}, {0, -2});
    EXPECT_NEAR(content->anchoredPosition().y, 120, 1e-3f);
}

}  // namespace
}  // namespace Engine

#include "engine/ui/Scrollbar.h"

namespace Engine {
namespace {

TEST_F(ScrollRectTest, AScrollbarShowsTheViewAndMovesIt) {
    Ref<RectTransform> track = Box("Bar", {20, 400});
    track->SetAnchoredPosition({220, 0});
    track->gameObject().AddComponent<Image>();
    Ref<RectTransform> handle = Box("Handle", {0, 0}, &track->gameObject());
    Ref<Scrollbar> bar = track->gameObject().AddComponent<Scrollbar>();
    bar->SetHandleRect(handle);
    scroll->SetScrollbar(1, bar);
    // 400 of 2000 units in view, at the top.
    EXPECT_NEAR(bar->size(), 0.2f, 1e-4f);
    EXPECT_NEAR(bar->value(), 1, 1e-4f);
    EXPECT_NEAR(handle->WorldBounds().yMax(), 480 + 100, 1e-2f);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(bar->value(), 0.5f, 1e-4f);
    // Moving the bar to the bottom scrolls the list to its end.
    bar->SetValue(0);
    EXPECT_NEAR(content->anchoredPosition().y, 1600, 1e-2f);
}

}  // namespace
}  // namespace Engine

#include "engine/ui/Slider.h"

namespace Engine {
namespace {

/// A volume slider across the middle of the list's view, as a settings row holds one.
class SliderInListTest : public ScrollRectTest {
protected:
    void SetUp() override {
        ScrollRectTest::SetUp();
        Ref<RectTransform> row = Box("Slider", {300, 40}, &content->gameObject());
        row->SetAnchors({0.5f, 1}, {0.5f, 1});
        row->SetAnchoredPosition({0, -200});
        row->gameObject().AddComponent<Image>();
        slider = row->gameObject().AddComponent<Slider>();
        slider->SetValue(1);
    }

    /// Presses at the view's centre, where the slider is at one half, and moves by `pixels` in ten frames.
    void Drag(Vector2 pixels) {
        PointerSample finger{0, {270, 480}, true};
        for (int i = 0; i <= 10; ++i) {
            finger.position = Vector2(270, 480) + pixels * (static_cast<float>(i) / 10);
            events->Process({&finger, 1});
            Frames(1, 1 / 60.0f);
        }
        events->Process({});
    }

    Ref<Slider> slider;
};

TEST_F(SliderInListTest, AlongTheSliderItSlidesAndAcrossItTheListScrolls) {
    struct Case {
        const char* what;
        Vector2 pixels;
        float value;
        bool scrolled;
    };
    const Case cases[] = {
        {"leftwards", {-60, 0}, 0.1f, false},
        {"mostly sideways", {-60, 20}, 0.1f, false},
        {"upwards", {0, 100}, 1, true},
        {"mostly upwards", {10, 100}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        content->SetAnchoredPosition({0, 0});
        slider->SetValue(1);
        Drag(c.pixels);
        EXPECT_NEAR(slider->value(), c.value, 1e-3f);
        EXPECT_EQ(c.scrolled, content->anchoredPosition().y > 100) << content->anchoredPosition().y;
    }
}

TEST_F(SliderInListTest, ASliderOnItsOwnKeepsADragThatSetsOffAcross) {
    scroll->SetEnabled(false);
    Drag({-60, 80});
    EXPECT_NEAR(slider->value(), 0.1f, 1e-3f);
}

}  // namespace
}  // namespace Engine
