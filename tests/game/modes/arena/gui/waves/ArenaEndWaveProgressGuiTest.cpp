/*
 * Checks the wave bar of the arena's end screens, both set at once to its end state and animated
 * from a start wave to the wave reached. The bar covers a stretch of five waves between two
 * checkpoints, with four points for the waves in between. The helpers read the fill, the points
 * and the checkpoints back from the instantiated prefab as plain values. The animated tests call
 * Initialize, then Animate, and step frames to look at chosen moments.
 */
#include "game/modes/arena/gui/waves/ArenaEndWaveProgressGui.h"

#include <gtest/gtest.h>

#include "../../../../mission/enemies/EnemyFixture.h"
#include "engine/assets/Assets.h"
#include "engine/inject/Container.h"
#include "engine/platform/TestFolder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/modes/arena/gui/waves/ArenaWaveRecordGui.h"

namespace Kelvo {
namespace {

/// The end screens' authored wave bar, played on frames of 1/30 s with the screens' unit of 1/60 s.
class ArenaEndWaveProgressGuiTest : public MissionTests::EnemyTest {
protected:
    static constexpr float kUnit = 1.0f / 60;

    void SetUp() override {
        EnemyTest::SetUp();
        UseShippedContent(data.path() / "cache");
        container = Engine::New<Engine::Container>();
        root = container->Instantiate(*Engine::SceneFile::Prefab("prefabs/arena/ArenaEndWaveProgress"), nullptr);
        bar = root->GetComponent<ArenaEndWaveProgressGui>();
    }
    void TearDown() override {
        EnemyTest::TearDown();
        Engine::Assets::ResetForTests();
    }
    // The result of Find is dereferenced at once, so the name must be that of a part the prefab
    // has.
    Engine::Transform& Child(const char* name) { return *root->transform().Find(name); }
    float Fill() { return Child("Track").Find("Fill")->gameObject().GetComponent<Engine::Image>()->fillAmount(); }
    std::string Points() {
        std::string done;
        for (const char* name : {"Wave 1", "Wave 2", "Wave 3", "Wave 4"})
            done += Child(name).gameObject().GetComponent<ArenaWaveRecordGui>()->isCompleted() ? 'x' : '.';
        return done;
    }
    // Gives the number, then passed or open by the background's sprite, then hidden if the
    // number's alpha is 0.5 or less.
    std::string Checkpoint(const char* side) {
        auto& part = Child(side);
        const std::string sprite = part.Find("Background")->gameObject().GetComponent<Engine::Image>()->sprite();
        const bool passed = sprite == "kelvo-menu-arena-wave-icon-checkpoint-finished";
        auto number = part.Find("Number")->gameObject().GetComponent<Engine::Text>();
        return number->text() + (passed ? " passed" : " open") + (number->alpha() > 0.5f ? "" : " hidden");
    }

    Engine::Testing::TestFolder data{"wave-bar"};
    Engine::Ref<Engine::Container> container;
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<ArenaEndWaveProgressGui> bar;
};

TEST_F(ArenaEndWaveProgressGuiTest, TheEndStateShowsTheWavesPastTheLastCheckpoint) {
    // For 12 the stretch runs from 10 to 15, so the fill is (12 - 10) / 5 = 0.4 and two points are
    // done. Exactly 10 starts a new stretch at zero, with its left checkpoint still open and its
    // number visible.
    const struct {
        int32_t reached;
        float fill;
        const char* points;
        const char* left;
        const char* right;
    } cases[] = {
        {12, 0.4f, "xx..", "10 passed hidden", "15 open"},
        {10, 0.0f, "....", "10 open", "15 open"},
        {4, 0.8f, "xxxx", "0 passed hidden", "5 open"},
    };
    for (const auto& c : cases) {
        bar->SetEndState(c.reached);
        EXPECT_FLOAT_EQ(Fill(), c.fill) << c.reached;
        EXPECT_EQ(Points(), c.points) << c.reached;
        EXPECT_EQ(Checkpoint("Left Checkpoint"), c.left) << c.reached;
        EXPECT_EQ(Checkpoint("Right Checkpoint"), c.right) << c.reached;
    }
}

TEST_F(ArenaEndWaveProgressGuiTest, ARunWithinOneStretchFillsItAndLeavesTheNextCheckpointOpen) {
    bar->Initialize(0);
    // Animate returns the whole duration with the delay: 0.5 + 56 / 60 is about 1.43 s. The 10
    // frames end at 0.33 s, within the delay, and the 60 frames in total end at 2 s, after the
    // animation.
    EXPECT_FLOAT_EQ(bar->Animate(3, kUnit, 0.5f), 0.5f + 56 * kUnit);
    Frames(10);
    EXPECT_EQ(Points(), "....") << "nothing moves during the delay";
    Frames(50);
    EXPECT_NEAR(Fill(), 0.6f, 1e-4f);
    EXPECT_EQ(Points(), "xxx.");
    EXPECT_EQ(Checkpoint("Left Checkpoint"), "0 passed hidden");
    EXPECT_EQ(Checkpoint("Right Checkpoint"), "5 open");
}

TEST_F(ArenaEndWaveProgressGuiTest, ARunPastACheckpointSlidesTheNextStretchIn) {
    bar->Initialize(5);
    // One frame of 1/30 s is two units. The 48 frames are 96 units, where the first stretch is
    // full; 53 frames are 106, when the bar has begun to move; 113 frames are 226, past the total
    // of 154.
    EXPECT_FLOAT_EQ(bar->Animate(12, kUnit, 0), 20 * kUnit + 84 * kUnit + 50 * kUnit);
    Frames(48);
    EXPECT_EQ(Checkpoint("Right Checkpoint"), "10 passed hidden") << "the first stretch is full";
    EXPECT_EQ(Points(), "xxxx");
    Frames(5);
    EXPECT_GT(bar->rectTransform()->anchoredPosition().x, 0) << "and slides out";
    Frames(60);
    // Compared exactly, so the slide must end on 0 itself and not just near it.
    EXPECT_EQ(bar->rectTransform()->anchoredPosition().x, 0);
    EXPECT_EQ(Checkpoint("Left Checkpoint"), "10 passed hidden");
    EXPECT_EQ(Checkpoint("Right Checkpoint"), "15 open");
    EXPECT_NEAR(Fill(), 0.4f, 1e-4f);
    EXPECT_EQ(Points(), "xx..");
}

TEST_F(ArenaEndWaveProgressGuiTest, NoWaveGainedPassesTheStartAndNeitherFillsNorSlides) {
    bar->Initialize(10);
    bar->Animate(10, kUnit, 0);
    Frames(40);
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(bar->rectTransform()->anchoredPosition().x, 0);
    // SetEndState(10) leaves this checkpoint open, while an animation that starts at 10 marks it
    // as passed even with no wave gained.
    EXPECT_EQ(Checkpoint("Left Checkpoint"), "10 passed hidden");
    EXPECT_EQ(Checkpoint("Right Checkpoint"), "15 open");
}

}  // namespace
}  // namespace Kelvo
