#include "game/modes/campaign/map/DistrictSlide.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/world/WorldFixture.h"

namespace KelvoTests {
using namespace Kelvo;

/// A page that slides on frames of 1/30 s, with no buttons to fade.
class DistrictSlideTest : public Engine::Testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content = Make("Page")->AddComponent<Engine::RectTransform>();
        slide.SetContent(content);
    }
    void Start(bool backwards = false) {
        slide.Start(backwards, [](bool) { return Engine::Tween(); }, [this] { ++setUps; });
    }

    Engine::Ref<Engine::RectTransform> content;
    DistrictSlide slide;
    int setUps = 0;
};

TEST_F(DistrictSlideTest, AStopInTheLeavingHalfEndsTheEnteringHalfToo) {
    Start();
    Frames(2);
    slide.Stop();
    EXPECT_FALSE(slide.isSliding());
    EXPECT_EQ(setUps, 1);
    EXPECT_EQ(content->anchorMin().x, 0.0f) << "the page is home at once";

    // A new slide is not cut short by what the stopped one left behind.
    Start(true);
    Frames(4);
    EXPECT_TRUE(slide.isSliding());
    EXPECT_GT(content->anchorMin().x, 0.0f) << "the page leaves to the right";
    Frames(30);
    EXPECT_FALSE(slide.isSliding());
    EXPECT_EQ(content->anchorMin().x, 0.0f);
    EXPECT_EQ(setUps, 2);
}

}  // namespace KelvoTests
