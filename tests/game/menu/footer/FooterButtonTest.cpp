/*
 * Tests one footer button built from its real prefab: its lock, its highlight and its unlock
 * animation. ProbeCampaign decides which missions exist and are won, Initialize ties the button to
 * a row of the lock table, and the results are read from the button's state and from the alpha and
 * position of its child objects. Animated changes need RunFrames before their end state can be
 * checked.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfigurationsModule.h"
#include "framework/core/sound/SoundEntry.h"
#include "game/menu/ChromeFixture.h"
#include "game/menu/footer/FooterButton.h"
#include "game/modes/campaign/CampaignManager.h"

namespace MenuTests {

using namespace Kelvo;

/// A campaign whose missions are the ones a test names, won or not.
class ProbeCampaign : public CampaignManager {
public:
    bool areCampaignsCreated() const override { return true; }
    // An unknown mission gives an empty reference, which differs from a known mission that is not
    // won. The lock test covers both: 3 is present with false, 15 is absent, and each locks its
    // row.
    Engine::Ref<CampaignMission> GetCampaign(int32_t id) const override {
        const auto found = won.find(id);
        return found == won.end() ? Engine::Ref<CampaignMission>() : Engine::New<CampaignMission>(id, found->second);
    }
    std::map<int32_t, bool> won;
};

class FooterButtonTest : public ChromeTest {
protected:
    void SetUp() override {
        ChromeTest::SetUp();
        UseGameContent();
        auto prefab = Engine::SceneFile::Prefab("prefabs/menu/footer/button");
        // A failed assertion here makes the test body be skipped, so no test touches an empty
        // root; the last captured log line tells why the prefab did not load.
        ASSERT_TRUE(prefab) << (lines.empty() ? "" : lines.back());
        root = Engine::Instantiate(*prefab);
        button = root->GetComponent<FooterButton>();
        button->Construct(campaign, Engine::New<Tarnwick::Core::ConfigurationsModule>(), {}, aggregator);
        button->FirstInitialize();
    }
    // The path must name an existing child that carries a Graphic, as the lookup result is used
    // unchecked.
    float Alpha(const char* path) const {
        return root->transform().Find(path)->gameObject().GetComponent<Engine::Graphic>()->alpha();
    }
    float Y(const char* path) const {
        return root->transform().Find(path)->gameObject().GetComponent<Engine::RectTransform>()->anchoredPosition().y;
    }

    Engine::Ref<ProbeCampaign> campaign = Engine::New<ProbeCampaign>();
    Engine::Ref<Engine::GameObject> root;
    Engine::Ref<FooterButton> button;
};

TEST_F(FooterButtonTest, ALockTableRowLocksUntilItsMissionHasANormalWin) {
    // The game's table: tasks 2, shop 2, gamemode 3, alliance 15.
    campaign->won = {{2, true}, {3, false}};
    const struct {
        BottomButtonsConfig::Ids row;
        bool locked;
        int mission;
    } cases[] = {{BottomButtonsConfig::Ids::tasks, false, 2},
                 {BottomButtonsConfig::Ids::gamemode, true, 3},
                 {BottomButtonsConfig::Ids::shop, false, 2},
                 {BottomButtonsConfig::Ids::aliance, true, 15}};  // no such mission yet
    for (const auto& item : cases) {
        // The same button is initialized for row after row, so the sequence open, locked, open,
        // locked also shows that an earlier row's lock does not linger.
        button->Initialize(item.row);
        EXPECT_EQ(button->locked(), item.locked) << item.mission;
        EXPECT_EQ(button->missionId(), item.mission);
        EXPECT_FLOAT_EQ(Alpha("Lock"), item.locked ? 1.f : 0.f);
    }
}

TEST_F(FooterButtonTest, AHighlightRaisesTheButtonAndALockedOneIgnoresIt) {
    campaign->won = {{2, true}};
    button->Initialize(BottomButtonsConfig::Ids::tasks);
    // The second argument asks for animation. With false the raised look is in place at once,
    // without a frame being run.
    button->SetHighlight(true, false);
    EXPECT_FLOAT_EQ(Alpha("Fill Icon"), 1);
    EXPECT_FLOAT_EQ(Y("Icon"), FooterButton::kIconRaisedY);
    EXPECT_FLOAT_EQ(Y("Selected"), FooterButton::kSelectedOriginalY);
    EXPECT_FALSE(button->button->interactable()) << "the current screen's button cannot be pressed again";

    button->SetHighlight(false, true);
    EXPECT_TRUE(button->animating());
    RunFrames(25);
    EXPECT_FALSE(button->animating());
    EXPECT_FLOAT_EQ(Alpha("Label"), 0.5f);
    EXPECT_FLOAT_EQ(Y("Selected"), FooterButton::kSelectedBottomY);
    EXPECT_TRUE(button->button->interactable());

    // Mission 3 is not in the map here, so this row is locked. Even an animated highlight starts
    // nothing, and the label rests at 0.25 instead of the 0.5 of an open button.
    button->Initialize(BottomButtonsConfig::Ids::gamemode);
    button->SetHighlight(true, true);
    EXPECT_FALSE(button->animating());
    EXPECT_FLOAT_EQ(Alpha("Fill Icon"), 0);
    EXPECT_FLOAT_EQ(Alpha("Label"), 0.25f);
}

TEST_F(FooterButtonTest, TheUnlockAnimationBreaksThePadlockAndLeavesTheButtonUnlocked) {
    // Locks the button without a table row, which gives the animation a padlock to break.
    button->TutorialSetLocked();
    button->AnimateUnlock(1.f / 60.f, 0.1f);
    EXPECT_TRUE(button->animatingUnlock());
    EXPECT_TRUE(button->locked());
    // At the fixture's 50 frames a second, a swing of 4/60 s is 3.3 frames and rounds up to 4, so
    // the whole takes longer than the bare 40 frames.
    RunFrames(50);  // 0.8 s: the delay, seven swings of 4/60 s, 14/60 s of fading; each step ends on a frame
    EXPECT_FALSE(button->animatingUnlock());
    EXPECT_FALSE(button->locked());
    EXPECT_FLOAT_EQ(Alpha("Lock"), 0);
    EXPECT_FLOAT_EQ(Alpha("Icon"), 1);
}

}  // namespace MenuTests
