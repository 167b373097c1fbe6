/*
 * Drives steps of the menu tutorial chain through the real tutorial manager and checks when they
 * start, hand over, get skipped and report to the server. A probe step stands for a chain step by
 * taking its id, and its script returns at once, so the test decides when the step ends. Progress
 * lives in the manager's tutorial data, which the steps of a test share: a flag set there directly
 * or by an ending step decides what may start next.
 */
#include <gtest/gtest.h>

#include "TutorialManagerFixture.h"
#include "engine/scene/GameObject.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/scenes/Scene.h"
#include "game/menu/tutorial/chain/GuiTutorial.h"
#include "game/model/data/core/TutorialData.h"
#include "game/modes/tutorial/TutorialManager.h"

namespace CampaignTests {

namespace {

/// A step of the chain whose script is only the start: the test ends it.
class ProbeStep : public GuiTutorial {
public:
    static void Describe(Engine::Type<ProbeStep>& type) { type.Name("Tests::ProbeStep").Base<GuiTutorial>(); }
    // m_Id() and m_CanStartRightAfterPrevious() answer from these two fields, so Set has to run
    // before the step is constructed and initialised.
    void Set(std::string id, bool rightAfter) {
        m_StepId = std::move(id);
        m_RightAfter = rightAfter;
    }
    void End() { EndTutorial(); }
    void EndMenuPart(int32_t missionId) { EndMenuPartOfTutorial(missionId); }
    // Counts runs of the script, which tells a step started once from one started again;
    // isRunning() alone cannot.
    int starts = 0;

protected:
    std::string m_Id() const override { return m_StepId; }
    // Returning from the script does not end the step: it stays running until End or EndMenuPart
    // is called or the chain skips it.
    Engine::Task<> Script() override {
        ++starts;
        co_return;
    }
    bool m_CanStartRightAfterPrevious() const override { return m_RightAfter; }

private:
    std::string m_StepId;
    bool m_RightAfter = false;
};

}  // namespace

/// Two steps of the chain over the real tutorial manager, against a scripted game server.
class GuiTutorialTest : public TutorialManagerFixture {
protected:
    Ref<ProbeStep> Step(const char* id, bool rightAfter) {
        auto step = sceneObject->AddComponent<ProbeStep>();
        step->Set(id, rightAfter);
        // Each Construct is qualified with its class, because a Construct declared in a derived
        // class hides those of its bases. Both must have run before InitAsync.
        step->GuiTutorial::Construct(tutorials);
        step->GameManager::Construct(scene, core->eventAggregator());
        // Initialisation must finish without suspending, so callers can read isRunning() as soon
        // as Step returns. EXPECT is used because gtest's ASSERT macros only work in functions
        // returning void.
        EXPECT_TRUE(step->InitAsync().IsDone());
        return step;
    }
};

TEST_F(GuiTutorialTest, AStepStartsAfterItsPredecessorAndAFullEndHandsOverInTheSameRaise) {
    auto levelUp = Step("levelUp", false);
    EXPECT_FALSE(levelUp->isRunning()) << "campaignIntroduction is not done";
    tutorials->data()->SetTutorialValue("campaignIntroduction", true);
    auto navigate = Step("navigateToSecondMission", true);
    // A second levelUp step is built now that its predecessor's flag is set, and it is already
    // running when Step returns. The variable no longer refers to the first one.
    levelUp = Step("levelUp", false);
    ASSERT_TRUE(levelUp->isRunning());
    EXPECT_FALSE(navigate->isRunning());

    tutorials->FireEndGuiTutorialStep("");
    EXPECT_TRUE(levelUp->isRunning()) << "a load of the record skips nothing";
    levelUp->End();
    // The second End reaches a step that has already ended. It must not hand over again, which is
    // why navigate's starts is compared with 1 below.
    levelUp->End();
    EXPECT_FALSE(levelUp->isRunning());
    EXPECT_TRUE(tutorials->data()->GetTutorialValue("levelUp"));
    EXPECT_TRUE(navigate->isRunning()) << "started inside the end's raise";
    EXPECT_EQ(navigate->starts, 1);
    // Waits for the request to reach the scripted server; the assertion ends the test if none
    // arrives.
    ASSERT_TRUE(RunUntil([&] { return !sent.empty(); }));
    EXPECT_EQ(sent, std::vector<std::string>{"endtutorial"});
}

TEST_F(GuiTutorialTest, AStepThatTheChainHasPassedIsSkippedAndAMenuPartSendsNothingYet) {
    tutorials->data()->SetTutorialValue("levelUp", true);
    auto navigate = Step("navigateToSecondMission", true);
    ASSERT_TRUE(navigate->isRunning());
    // The end of a different step, openCrate, stops navigate and marks it skipped. Its own flag
    // stays unset, which matters for the next two checks.
    tutorials->FireEndGuiTutorialStep("openCrate");
    EXPECT_FALSE(navigate->isRunning());
    EXPECT_TRUE(navigate->skipped());
    navigate->EndMenuPart(2);
    EXPECT_FALSE(tutorials->data()->GetTutorialValue("navigateToSecondMission")) << "a skipped step ends nothing";

    // levelUp is still set and navigateToSecondMission still unset, so a fresh step with the same
    // id starts where the skipped one was stopped.
    auto again = Step("navigateToSecondMission", true);
    ASSERT_TRUE(again->isRunning()) << "its flag is still unset";
    again->EndMenuPart(2);
    EXPECT_TRUE(tutorials->data()->GetTutorialValue("navigateToSecondMission"));
    // The condition is never true, so RunUntil goes on to its limit of 10 and gives an unwanted
    // request time to show up. Its result is ignored for that reason.
    RunUntil([] { return false; }, 10);
    EXPECT_TRUE(sent.empty()) << "the server hears of it once mission 2 has been played";
}

}  // namespace CampaignTests
