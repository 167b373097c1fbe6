/*
 * Checks that GUISafeAreaAnchor keeps elements clear of the screen's unsafe edges, follows later
 * changes and switches itself off when it has nothing to follow, and that GUISafeAreaDebug reports
 * a reduced safe area. Insets turns four edge distances into the rectangle that Screen reports,
 * and a frame lets the component react. The safe area and the log listener outlive a test, so
 * TearDown resets the one and removes the other.
 */
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/ui/UiFixture.h"
#include "framework/gui/layout/GUISafeAreaAnchor.h"

namespace Engine {
using Tarnwick::Core::GUISafeAreaAnchor;
using Tarnwick::Core::GUISafeAreaDebug;

/// A 1000x2000 screen whose safe area each test reports.
class SafeAreaAnchorTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Insets computes with the same 1000 and 2000, so the two must change together.
        InputSystem::SetScreenSize({1000, 2000});
        // The listener holds a pointer to this fixture, so it has to be removed before the fixture
        // goes away.
        m_Infos = Log::Listen([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Info && line.find("SafeAreaDebug") != std::string_view::npos)
                infos.emplace_back(line);
        });
    }
    void TearDown() override {
        Screen::SetSafeArea(std::nullopt);
        Log::Unlisten(m_Infos);
        UiTest::TearDown();
    }
    static void Insets(float left, float right, float top, float bottom) {
        // The rectangle starts at its lower left corner, so the bottom inset becomes y and the top
        // inset shows only in the height. Insets of 80 at the top and 40 at the bottom give y 40
        // and height 2000 - 80 - 40 = 1880.
        Screen::SetSafeArea(Rect{left, bottom, 1000 - left - right, 2000 - top - bottom});
    }
    /// A header stretched across the top, 200 high.
    Ref<RectTransform> Header() {
        Ref<RectTransform> header = Box("Header", {0, 200});
        header->SetAnchors({0, 1}, {1, 1});
        // With the pivot on the top edge, position 0 puts the header flush with the top of the
        // screen. The width of 0 is added to the stretched anchors, so it means full width.
        header->SetPivot({0.5f, 1});
        header->SetAnchoredPosition({0, 0});
        return header;
    }
    std::vector<std::string> infos;

private:
    int m_Infos = 0;
};

TEST_F(SafeAreaAnchorTest, StretchedHeaderFollowsTheTopInsetBothWays) {
    Insets(0, 0, 80, 0);
    Ref<RectTransform> header = Header();
    Ref<GUISafeAreaAnchor> anchor = header->gameObject().AddComponent<GUISafeAreaAnchor>();
    anchor->moveTop = true;
    Frames(1);
    EXPECT_TRUE(Near(header->offsetMax(), {0, -80}));
    EXPECT_TRUE(anchor->enabled());
    Insets(0, 0, 0, 0);  // rotated: no inset on the top any more
    Frames(1);
    EXPECT_TRUE(Near(header->offsetMax(), {0, 0}));
    // A further frame with the same safe area must not move the header again.
    Frames(1);
    EXPECT_TRUE(Near(header->offsetMax(), {0, 0}));
}

TEST_F(SafeAreaAnchorTest, PointAnchoredElementShrinksAndMovesWithItsMask) {
    Insets(100, 0, 0, 0);
    Ref<RectTransform> side = Box("Side", {300, 100});
    Ref<RectMask> mask = side->gameObject().AddComponent<RectMask>();
    Ref<GUISafeAreaAnchor> anchor = side->gameObject().AddComponent<GUISafeAreaAnchor>();
    anchor->moveLeft = anchor->moveRight = true;
    anchor->SetMask(mask);
    Frames(1);
    // Both sides are watched but only the left has an inset: the width drops from 300 to 200 and
    // the position moves by the full 100.
    EXPECT_TRUE(Near(side->sizeDelta(), {200, 100}));
    EXPECT_TRUE(Near(side->anchoredPosition(), {100, 0}));
    EXPECT_FLOAT_EQ(mask->padding().x, -100);  // the mask widens past the element's left edge
    EXPECT_FLOAT_EQ(mask->padding().z, 0);
}

TEST_F(SafeAreaAnchorTest, DisablesItselfWhereThereIsNothingToWatch) {
    struct Case {
        bool insets, updateWhenRotate, rectangle, enabledAfter;
    };
    // The first three cases each take away one condition: a reported safe area, watching for
    // rotation, or a rectangle to move. Only the last has all three, and there the component stays
    // enabled.
    for (const Case& c : {Case{false, true, true, false}, Case{true, false, true, false},
                          Case{true, true, false, false}, Case{true, true, true, true}}) {
        if (c.insets)
            Insets(0, 0, 80, 0);
        else
            Screen::SetSafeArea(std::nullopt);
        Ref<GameObject> object = c.rectangle ? Ref<GameObject>(&Header()->gameObject()) : GameObject::Create("Plain");
        Ref<GUISafeAreaAnchor> anchor = object->AddComponent<GUISafeAreaAnchor>();
        anchor->moveTop = true;
        anchor->SetUpdateWhenRotate(c.updateWhenRotate);
        Frames(1);
        EXPECT_EQ(anchor->enabled(), c.enabledAfter) << c.insets << c.updateWhenRotate << c.rectangle;
        Destroy(*object);
        DestroyPending();
    }
    // Switching off is quiet in each of these cases, even on an object without a rectangle.
    EXPECT_TRUE(errors.empty());
}

TEST_F(SafeAreaAnchorTest, AdjustsOnceWithoutWatching) {
    Insets(0, 0, 80, 0);
    Ref<RectTransform> header = Header();
    Ref<GUISafeAreaAnchor> anchor = header->gameObject().AddComponent<GUISafeAreaAnchor>();
    anchor->moveTop = true;
    anchor->SetUpdateWhenRotate(false);
    Frames(1);
    Insets(0, 0, 120, 0);
    Frames(2);
    EXPECT_TRUE(Near(header->offsetMax(), {0, -80}));
    // The component had switched itself off after its single adjustment. The check runs inside
    // this call, so the header reaches -120 without another frame.
    anchor->SetEnabled(true);  // enabling again runs a check
    EXPECT_TRUE(Near(header->offsetMax(), {0, -120}));
}

TEST_F(SafeAreaAnchorTest, DebugLogsOnlyWhereTheSafeAreaIsSmaller) {
    GameObject::Create("Whole")->AddComponent<GUISafeAreaDebug>();
    Frames(1);
    EXPECT_TRUE(infos.empty());
    Insets(0, 0, 80, 40);
    GameObject::Create("Notched")->AddComponent<GUISafeAreaDebug>();
    Frames(1);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_NE(infos[0].find("SafeAreaDebug width: 1000 height: 2000 safeArea: (x:0.00, y:40.00, width:1000.00, "
                            "height:1880.00)\nanchors: left:0 top:80 right:0 bottom:40"),
              std::string::npos)
        << infos[0];
}

}  // namespace Engine
