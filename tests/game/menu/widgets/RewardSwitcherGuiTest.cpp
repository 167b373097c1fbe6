/*
 * Builds reward switchers over bare canvas groups and checks their timing, their cycling and their
 * interaction flags. Switcher wires the slots, Rewards supplies the contents, and Initialize with
 * its second argument true starts the cycling if there are more rewards than slots. The slots'
 * alpha values, read between counted frames, show which of them is changing its reward.
 */
#include "game/menu/widgets/RewardSwitcherGui.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/menu/ChromeFixture.h"
#include "game/menu/dialogs/DialogCache.h"
#include "game/model/rewards/GameRewards.h"
#include "game/model/rewards/RewardSetRolls.h"
#include "game/modes/campaign/records/RewardCardGui.h"

namespace MenuTests {

using Kelvo::GameReward;
using Kelvo::RewardSwitcherGui;

class RewardSwitcherGuiTest : public ChromeTest {
protected:
    // The least that makes a usable reward: a record of one point of experience and an Apply that
    // does nothing, as the switcher is only asked to show it.
    struct Reward : GameReward {
        Reward() : GameReward(Kelvo::RewardSetRolls::Record(Kelvo::RewardType::PlayerExperience, 1)) {}
        void Apply() override {}
    };
    /// A switcher over `slots` empty slots, not yet started.
    Engine::Ref<RewardSwitcherGui> Switcher(int slots) {
        auto object = Engine::GameObject::Create("Switcher");
        auto switcher = object->AddComponent<RewardSwitcherGui>();
        std::vector<Engine::Ref<Engine::CanvasGroup>> groups;
        for (int i = 0; i < slots; ++i)
            groups.push_back(
                Engine::GameObject::Create("Slot", &object->transform())->AddComponent<Engine::CanvasGroup>());
        SetField(*switcher, "m_CanvasGroups", groups);
        // Keeps the slots of the latest switcher alone, so a test must finish with one switcher's
        // slots before it makes the next.
        m_Groups = groups;
        return switcher;
    }
    static std::vector<Engine::Ref<GameReward>> Rewards(int count) {
        std::vector<Engine::Ref<GameReward>> rewards;
        for (int i = 0; i < count; ++i) rewards.push_back(Engine::New<Reward>());
        return rewards;
    }
    std::vector<Engine::Ref<Engine::CanvasGroup>> m_Groups;
};

TEST_F(RewardSwitcherGuiTest, BadTimingsAreCorrectedWithAnErrorAndGoodOnesKept) {
    auto three = Switcher(3);
    three->Initialize(Rewards(4), false);
    // A round takes slots times duration and must hold both fades, 0.4 s. Three slots give 0.45 s
    // and the value is kept; one slot gives 0.15 s, so its duration is raised to 0.4 s.
    EXPECT_FLOAT_EQ(three->duration(), 0.15f) << "three slots of 0.15 s hold two fades of 0.2 s";
    const size_t before = lines.size();
    auto one = Switcher(1);
    one->Initialize(Rewards(4), false);
    EXPECT_FLOAT_EQ(one->duration(), 0.4f);
    EXPECT_GT(lines.size(), before) << "the correction is logged";
}

TEST_F(RewardSwitcherGuiTest, FewRewardsStayStillAndMoreRewardsCycleThroughTheSlots) {
    auto still = Switcher(3);
    still->Initialize(Rewards(3), true);
    // Three rewards fill three slots, leaving nothing to switch to. Even after 200 frames no slot
    // has faded.
    EXPECT_FALSE(still->isAnimating());
    RunFrames(200);
    for (const auto& group : m_Groups) EXPECT_FLOAT_EQ(group->alpha(), 1);

    auto cycling = Switcher(2);
    cycling->Initialize(Rewards(3), true);
    EXPECT_TRUE(cycling->isAnimating());
    RunFrames(5);
    // The slots take turns: while the first fades, the second keeps its full alpha.
    EXPECT_LT(m_Groups[0]->alpha(), 1) << "the first slot fades at once";
    EXPECT_FLOAT_EQ(m_Groups[1]->alpha(), 1);
    RunFrames(20);
    EXPECT_FLOAT_EQ(m_Groups[0]->alpha(), 1) << "and comes back with its next reward";

    cycling->SetInteraction(false);
    EXPECT_FALSE(m_Groups[0]->interactable());
    EXPECT_FALSE(m_Groups[1]->blocksRaycasts());
    cycling->BeforeHide();
    EXPECT_FALSE(cycling->isAnimating());
}

}  // namespace MenuTests
