/*
 * Plays the campaign map's screen on top of the campaign and selection managers and checks what it
 * shows, when it counts as animating and when it takes input. Results of a mission travel through
 * two slots of the selection manager, starsEarned and missionOpened. A test fills them, then
 * switches the screen's object on, which starts the after-mission flow, and steps frames until the
 * flow has emptied them. The slots therefore have to be filled before the screen is shown. The
 * last test leaves the screen aside and drives the world chooser over the same selection manager.
 */
#include <gtest/gtest.h>

#include "../CampaignFixture.h"
#include "engine/scene/SceneManager.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/core/pools/GuiPool.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/scenes/SceneInstaller.h"
#include "framework/core/startup/ModuleManager.h"
#include "framework/gui/animators/GUIAnimatorNone.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/windows/GUIDialog.h"
#include "game/modes/campaign/SelectCampaignManager.h"
#include "game/modes/campaign/map/CampaignScreen.h"
#include "game/modes/campaign/map/records/CampaignGuiRecord.h"
#include "game/modes/campaign/map/records/MissionGui.h"
#include "game/modes/campaign/map/worlds/ChooseWorldGui.h"

namespace CampaignTests {

/// The campaign map's screen without its layout, over two worlds: world 1 holds missions 1-3 and 4, world 2 mission
/// 5, and a coming-soon district ends the campaign.
class CampaignScreenTest : public CampaignTest {
protected:
    void SetUp() override {
        CampaignTest::SetUp();
        sceneObject = Engine::GameObject::Create("Scene");
        sceneObject->SetActive(false);
        auto scene = sceneObject->AddComponent<Tarnwick::Core::Scene>();
        manager->GameManager::Construct(scene, core->eventAggregator());
        select = sceneObject->AddComponent<SelectCampaignManager>();
        select->Construct({container}, {manager});
        // Both Construct calls are needed: the one above hands over the container and the campaign
        // manager, while this one, named through the base class, hands over the scene and the
        // event aggregator.
        select->GameManager::Construct(scene, core->eventAggregator());
        // Initialising has to finish without a frame being run. If it did not, the fatal assert
        // would end SetUp and gtest would skip the test's body.
        ASSERT_TRUE(select->InitAsync().IsDone());
        // Each row opens with the mission's id, its world and its district, so {4, 1, 2, 4} puts
        // mission 4 into the second district of world 1, and world 2 holds mission 5 alone.
        UseMissions({{1, 1, 1, 1}, {2, 1, 1, 2}, {3, 1, 1, 3}, {4, 1, 2, 4}, {5, 2, 1, 1}});

        modules = Engine::GameObject::Create("Modules");
        auto moduleManager = modules->AddComponent<Tarnwick::Core::ModuleManager>();
        gui = modules->AddComponent<Tarnwick::Core::GUIModule>();
        gui->Construct(core);
        gui->Init(*moduleManager);

        // No pool means no mission nodes. Tests that need nodes to animate replace this screen
        // with MakeScreen(MakeNodePool()).
        screen = MakeScreen({});
        dialogObject = Engine::GameObject::Create("Dialog");
        dialog = dialogObject->AddComponent<Tarnwick::Core::GUIDialog>();
    }
    void TearDown() override {
        gui->visibleDialogs.clear();
        // The screen is hidden before the GUI module is disposed, so that a wait still running is
        // cancelled while the module it was constructed with still stands.
        screenObject->SetActive(false);
        sceneObject->SetActive(true);
        gui->Dispose();
        CampaignTest::TearDown();
    }

    // Builds the screen on an inactive object, because switching the object on shows the screen
    // and starts on the pending events, and by then everything must be constructed. It overwrites
    // screenObject, so TearDown hides just the latest screen.
    Ref<CampaignScreen> MakeScreen(Ref<Tarnwick::Core::GuiPool> pool) {
        screenObject = Engine::GameObject::Create("Campaign");
        screenObject->SetActive(false);
        auto made = screenObject->AddComponent<CampaignScreen>();
        made->windowAnimator = screenObject->AddComponent<Tarnwick::Core::GUIAnimatorNone>();
        made->GUIWindow::Construct(gui, core->eventAggregator(), {});
        made->Construct(manager, select, {}, {}, {pool}, {}, {}, {}, {});
        return made;
    }
    /// A pool of plain mission nodes, rented into a scene of their own.
    Ref<Tarnwick::Core::GuiPool> MakeNodePool() {
        Ref<Engine::Scene> engineScene = Engine::SceneManager::Create("Campaign Map Test");
        Engine::SceneManager::SetActive(*engineScene);
        poolRoot = Engine::GameObject::Create("Scene Root");
        poolRoot->SetActive(false);
        auto scene = poolRoot->AddComponent<Tarnwick::Core::Scene>();
        // The installer binds into the container of the scene created above, not into the
        // fixture's own.
        poolRoot->AddComponent<Tarnwick::Core::SceneInstaller>()->InstallBindings(*engineScene,
                                                                                  *engineScene->container());
        nodeTemplate = Ref<Engine::GameObject>(new Engine::GameObject("Node"));
        auto node = nodeTemplate->AddComponent<CampaignGuiRecord>();
        auto pool = poolRoot->AddComponent<Tarnwick::Core::GuiPool>();
        pool->pools = {New<Tarnwick::Core::BasicGuiPool>(node.As<Engine::Component>())};
        pool->Construct(scene);
        return pool;
    }

    Ref<Engine::GameObject> sceneObject, modules, screenObject, dialogObject, poolRoot, nodeTemplate;
    Ref<SelectCampaignManager> select;
    Ref<Tarnwick::Core::GUIModule> gui;
    Ref<CampaignScreen> screen;
    Ref<Tarnwick::Core::GUIDialog> dialog;
};

TEST_F(CampaignScreenTest, HidingWhileTheAfterMissionFlowWaitsForDialogsLeavesTheEventsForTheNextShow) {
    auto stars = New<NewStarsEarnedEvent>();
    stars->missionId = 1;
    stars->afterMissionStars = 2;
    select->starsEarned = stars;
    // One visible dialog is enough to hold the flow back. The list has only a weak reference, and
    // the fixture's dialog member keeps the object alive.
    gui->visibleDialogs.push_back(Engine::Weak<Tarnwick::Core::GUIDialog>(dialog));

    screenObject->SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(screen->isAnimating());

    // Hiding cancels the wait: the map no longer counts as animating, and the stars stay pending.
    screenObject->SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(screen->isAnimating());
    EXPECT_EQ(select->starsEarned, stars);

    // The next show, with no dialog left, plays them: without nodes to play them on it logs that and ends the
    // animation at once, leaving the map interactive.
    gui->visibleDialogs.clear();
    // Created right before the second show, so that the lines counted below belong to that show.
    Errors errors;
    screenObject->SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(screen->isAnimating());
    EXPECT_TRUE(screen->interactable());
    EXPECT_FALSE(select->starsEarned);
    ASSERT_EQ(errors.lines.size(), 2u);
    EXPECT_EQ(errors.lines[0], "CampaignScreen Did not find campaign 1 in shown campaigns,first campaign id: 1!!!");
}

TEST_F(CampaignScreenTest, TheComingSoonDistrictShowsNoNeighbourAfterItAndNoMissions) {
    screenObject->SetActive(true);
    ASSERT_TRUE(screen->shownDistrict());
    EXPECT_EQ(screen->shownDistrict()->district, 1);
    EXPECT_FALSE(screen->previousDistrict());
    ASSERT_TRUE(screen->nextDistrict());
    EXPECT_EQ(screen->nextDistrict()->district, 2);

    // The campaign's districts run world 1 district 1, world 1 district 2, world 2 district 1,
    // then the coming-soon one, which is why the neighbour before it is expected in world 2.
    const auto comingSoon = select->districts().back();
    ASSERT_TRUE(comingSoon->isComingSoon());
    select->SelectDistrict(comingSoon, true);
    // No frame runs between the selection and this check: the screen has to follow the selection
    // manager at once.
    EXPECT_EQ(screen->shownDistrict(), comingSoon);
    EXPECT_FALSE(screen->nextDistrict());
    ASSERT_TRUE(screen->previousDistrict());
    EXPECT_EQ(screen->previousDistrict()->world, 2);
    // Mission 3 belongs to the first district and has no place in the coming-soon one, so its look
    // falls back to the middle, 0.5 on both axes.
    EXPECT_EQ(screen->GetCampaignLook(3)->positionX, 0.5f);
    EXPECT_EQ(screen->GetCampaignLook(3)->positionY, 0.5f);
}

TEST_F(CampaignScreenTest, AFirstWinLightsItsStarsThenOpensTheNextMissionAndHandsTheMapBack) {
    screenObject->SetActive(false);
    screen = MakeScreen(MakeNodePool());
    Win(1, {1, 1});
    auto stars = New<NewStarsEarnedEvent>();
    stars->missionId = 1;
    stars->afterMissionStars = 2;
    // Both slots are filled before the show, so the flow has to put them in order itself: stars
    // first, then the opening of mission 2.
    select->starsEarned = stars;
    auto opened = New<NewCampaignMissionOpenedEvent>();
    opened->finishedMission = manager->GetCampaign(1);
    opened->newOpenedMission = manager->GetCampaign(2);
    select->missionOpened = opened;
    int published = 0;
    auto subscription = core->eventAggregator()->Subscribe<MissionOpenedAnimation>(
        this, [&published](const Ref<MissionOpenedAnimation>& event) {
            // Counts an event only if it carries mission 2 as the newly opened one. An event with
            // no mission or another one leaves the count at 0 and fails the test.
            published += event->newOpenedMission && event->newOpenedMission->missionId() == 2 ? 1 : 0;
        });

    screenObject->SetActive(true);
    // The nodes are all rented during the show itself, before any frame has run.
    ASSERT_EQ(screen->missionRecords().size(), static_cast<size_t>(CampaignScreen::kMissionRecords));
    // The frontier pulse starts on the finished mission while its stars are still to come.
    EXPECT_EQ(screen->GetCampaignRecord(-1), screen->GetCampaignRecord(1));
    EXPECT_TRUE(screen->isAnimating());
    EXPECT_FALSE(screen->interactable());

    // Stars after 0.35 s, the next mission's unlock (2 + 1) * 6 + 20 = 38 frames later, and the map is handed back
    // 44 frames after that: about 1.72 s in all.
    RunFrames(80, 0.02f);
    // 80 frames of 0.02 s make 1.60 s, just short of the 1.72 s; ten more make 1.80 s, just past
    // it. The event is thus tied to the end of the flow, not to the start of the unlock at about
    // 0.98 s.
    EXPECT_EQ(published, 0);
    EXPECT_TRUE(screen->isAnimating());
    RunFrames(10, 0.02f);
    EXPECT_EQ(published, 1);
    EXPECT_FALSE(screen->isAnimating());
    EXPECT_TRUE(screen->interactable());
    EXPECT_FALSE(select->starsEarned);
    EXPECT_FALSE(select->missionOpened);
}

TEST_F(CampaignScreenTest, TheTutorialIntroRollsFromTheLastDistrictBackToTheFirstAndOpensMissionOne) {
    screenObject->SetActive(false);
    screen = MakeScreen(MakeNodePool());
    screenObject->SetActive(true);
    auto intro = screen->StartCampaignTutorialAsync();
    // Two frames fall within the opening pause, so the intro still stands on district 2, the last
    // of world 1.
    RunFrames(2, 0.02f);
    ASSERT_TRUE(screen->shownDistrict());
    EXPECT_EQ(screen->shownDistrict()->district, 2);
    EXPECT_TRUE(screen->isAnimating());
    EXPECT_FALSE(screen->interactable());

    // After its pause the intro steps back district by district and ends on the unlock of mission 1.
    RunFrames(200, 0.02f);
    // Fatal on purpose: the checks below describe the map after the intro and mean nothing while
    // it still runs. The 202 frames so far give it 4.04 s.
    ASSERT_TRUE(intro.IsDone());
    EXPECT_EQ(screen->shownDistrict()->district, 1);
    EXPECT_FALSE(screen->isAnimating());
    EXPECT_FALSE(select->missionOpened);
    // Taps work again, swipes do not.
    EXPECT_FALSE(screen->interactable());
}

TEST_F(CampaignScreenTest, TheWorldChooserMovesToTheWorldOfTheLatestBuildOfTheCampaign) {
    // Winning all four missions of world 1 makes mission 5 the next one, which gives world 2 a
    // mission to select.
    for (int mission = 1; mission <= 4; ++mission) Win(mission, {1});
    auto chooserObject = Engine::GameObject::Create("Chooser");
    auto chooser = chooserObject->AddComponent<ChooseWorldGui>();
    chooser->Construct({select}, {gui}, {}, {}, {});
    chooser->FirstInitialize();
    const auto shownWorld = select->GetWorld(2);

    // A reload of the player's data builds new worlds while the chooser's rows still hold the old ones.
    manager->CreateCampaigns();
    // Without this guard the test could pass without proving anything: if the reload kept the same
    // world object, old and new could not be told apart.
    ASSERT_NE(select->GetWorld(2), shownWorld);
    // The chooser is handed the outdated world and must find its current counterpart, so that the
    // selection ends on the rebuilt world 2 and on the new object of mission 5.
    chooser->SelectedWorld(shownWorld);
    EXPECT_EQ(select->currentWorld(), select->GetWorld(2));
    ASSERT_TRUE(select->currentCampaign());
    EXPECT_EQ(select->currentCampaign(), manager->GetCampaign(5));
    // The chooser's object is local to this test and TearDown does not know it, so its clean-up is
    // called by hand.
    chooser->OnDestroying();
}

}  // namespace CampaignTests
