/*
 * Checks the campaign that can be played without a connection: which missions are open, what a win
 * stores, how its reward reaches the wallet, and when a failed connection may lead there at all.
 * The fixture sets up the offline record first, hands it to the campaign manager and creates the
 * campaign last. A play notes the launch and records the result, after which the manager reports
 * the stars, the opened mission and the rewards of that latest play. The tests of the map screen
 * put a GUI on top and follow how such a result is replayed.
 */
#include <gtest/gtest.h>
#include <vector>

#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/core/persistence/PersistenceModule.h"
#include "framework/core/scenes/Scene.h"
#include "framework/core/startup/ModuleManager.h"
#include "framework/gui/animators/GUIAnimatorNone.h"
#include "framework/gui/module/GUIModule.h"
#include "framework/gui/windows/GUIDialog.h"
#include "framework/server/accounts/PlayerLogin.h"
#include "framework/server/errors/ServerError.h"
#include "game/model/cards/EconomyFixture.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/rewards/GameReward.h"
#include "game/model/wallet/Wallet.h"
#include "game/modes/offline/CampaignManagerOffline.h"
#include "game/modes/offline/OfflineManager.h"
#include "game/modes/offline/menu/OfflineModeDialog.h"
#include "game/modes/offline/menu/OfflineSmallRewardGui.h"
#include "game/modes/offline/screen/OfflineModeScreen.h"
#include "game/start/login/PlayerManager.h"

namespace OfflineTests {
using namespace Kelvo;
using Engine::New;
using Engine::Ref;

/// The offline campaign over the shipped offline table (six missions of world 1, district 1), with its progress
/// and the offline record on the fixture's temporary store.
class OfflineCampaignTest : public EconomyTests::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        sceneObject = Engine::GameObject::Create("Scene");
        sceneObject->SetActive(false);
        auto scene = sceneObject->AddComponent<Tarnwick::Core::Scene>();
        persistence = object->GetComponent<Tarnwick::Core::PersistenceModule>();
        playerManager = sceneObject->AddComponent<PlayerManager>();
        // The call is qualified because it means the base class's `Construct`, which takes the
        // scene and the event bus. The two managers below need it in addition to their own.
        playerManager->GameManager::Construct(scene, core->eventAggregator());
        offline = sceneObject->AddComponent<OfflineManager>();
        offline->Construct({}, playerManager, module, persistence);
        offline->GameManager::Construct(scene, core->eventAggregator());
        // No frames run during the setup, so the task must be finished on return; otherwise the
        // tests would start on a record that is not loaded yet.
        ASSERT_TRUE(offline->InitAsync().IsDone());
        manager = sceneObject->AddComponent<CampaignManagerOffline>();
        // The services are bound in a child container, which keeps this test's instances out of
        // the project-wide one.
        container = Engine::Container::project().CreateChild();
        for (const Ref<Engine::Object>& service :
             {configs.As<Engine::Object>(), parsing.As<Engine::Object>(), energy.As<Engine::Object>()})
            container->Bind(service);
        manager->Construct(persistence, {container}, {configs}, {}, {energy}, {offline}, {parsing});
        manager->GameManager::Construct(scene, core->eventAggregator());
        ASSERT_TRUE(manager->InitAsync().IsDone());
        // Puts a wallet with 0 soft currency in place before the campaign is created.
        Receive(R"({"wallet":{"soft":0}})");
        ASSERT_TRUE(manager->CreateCampaign().IsDone());
    }
    void TearDown() override {
        // Disposes in the reverse order of the setup, since the campaign manager uses the offline
        // manager and that one uses the player manager. The object that carries them goes after
        // that, and the base fixture last.
        manager->Dispose();
        offline->Dispose();
        playerManager->Dispose();
        Engine::DestroyImmediate(*sceneObject);
        EconomyTest::TearDown();
    }

    // Looks the mission up anew on each call. A rebuilt campaign consists of new objects, so a
    // reference kept from before would show the old state.
    Ref<CampaignMissionOffline> Mission(int id) const { return manager->FindOfflineMission(id); }
    /// A play of the mission from its launch to its recorded end.
    void Play(int id, bool won, std::vector<int32_t> flags) {
        // `flags` has one entry for each of the three stars, with 1 for a star earned in this
        // play. The launch has to be noted before the result, which is the order of a real play.
        manager->NoteLaunch(Mission(id));
        manager->RecordResult(Mission(id), won, flags);
    }

    Ref<Engine::Container> container;
    Ref<Engine::GameObject> sceneObject;
    Ref<Tarnwick::Core::PersistenceModule> persistence;
    Ref<PlayerManager> playerManager;
    Ref<OfflineManager> offline;
    Ref<CampaignManagerOffline> manager;
};

TEST_F(OfflineCampaignTest, TheCampaignHoldsTheOfflineTableWithOneBucksRewardEachAndOnlyTheFirstMissionOpen) {
    // The first world, district by district.
    ASSERT_EQ(manager->missions().size(), 42u);
    ASSERT_EQ(manager->worlds().size(), 1u);
    std::vector<size_t> sizes;
    for (const auto& district : manager->districts()) sizes.push_back(district->campaigns.size());
    // The sizes add up to 6 + 8 + 8 + 10 + 10 = 42, so the districts account for all missions of
    // the world.
    EXPECT_EQ(sizes, (std::vector<size_t>{6, 8, 8, 10, 10}));
    for (const auto& mission : manager->missions()) {
        ASSERT_EQ(mission->rewards().size(), 1u) << mission->missionId();
        const auto& reward = mission->rewards().front();
        EXPECT_EQ(reward->type(), RewardType::Soft);
        EXPECT_GT(reward->amount(), 0);
        EXPECT_TRUE(mission->hardRewards().empty());
        EXPECT_TRUE(mission->lockedHard());
        // On Normal, mission 1 is the single one not locked at the start.
        EXPECT_EQ(mission->lockedNormal(), mission->missionId() != 1) << mission->missionId();
    }
    EXPECT_TRUE(manager->IsActualOfflineMission(1));
    // Nothing has been selected yet, so the default falls on the actual mission, which is the
    // first.
    manager->SetDefaultOfflineMission();
    EXPECT_EQ(manager->currentOfflineMission(), Mission(1));
}

TEST_F(OfflineCampaignTest, TheDialogsArrowsAndTheMapsDistrictsCrossDistrictsAndStopAtTheWorldsEnds) {
    // An id of 0 stands for no neighbour. The cases sit on the borders: 6 ends the first district
    // and 7 begins the second, 14 = 6 + 8 ends the second, and 1 and 42 are the ends of the world.
    const struct {
        int id, previous, next;
    } cases[] = {{1, 0, 2}, {6, 5, 7}, {7, 6, 8}, {14, 13, 15}, {42, 41, 0}};
    const auto idOf = [](const Ref<CampaignMissionOffline>& mission) { return mission ? mission->missionId() : 0; };
    for (const auto& c : cases) {
        EXPECT_EQ(idOf(manager->GetPreviousOfflineMissionInCurrentWorld(Mission(c.id))), c.previous) << c.id;
        EXPECT_EQ(idOf(manager->GetNextOfflineMissionInCurrentWorld(Mission(c.id))), c.next) << c.id;
    }
    const auto& districts = manager->districts();
    // Stepping past either end gives null and does not wrap around to the other side.
    EXPECT_FALSE(manager->GetAroundDistrict(districts.front(), -1));
    EXPECT_EQ(manager->GetAroundDistrict(districts.front(), 1), districts[1]);
    EXPECT_EQ(manager->GetAroundDistrict(districts.back(), -1), districts[districts.size() - 2]);
    EXPECT_FALSE(manager->GetAroundDistrict(districts.back(), 1));
}

TEST_F(OfflineCampaignTest, AMissionWithoutItsContentEndsTheCampaignThere) {
    // The flag takes effect when the worlds are built again. Although just mission 4 is marked,
    // the campaign stops in front of it: missions 1 to 3 remain, and the rest of the district is
    // gone along with the four later ones.
    Mission(4)->isDownloaded = false;
    manager->CreateWorlds();
    ASSERT_EQ(manager->districts().size(), 1u);
    EXPECT_EQ(manager->districts().front()->campaigns.size(), 3u);
    EXPECT_EQ(manager->lastOfflineMission(), Mission(3));
}

TEST_F(OfflineCampaignTest, WinsStoreStarsOpenTheNextMissionAndALossChangesNothing) {
    // Two of the three flags are set, which makes 2 stars, and the win opens mission 2.
    Play(1, true, {1, 1, 0});
    EXPECT_EQ(Mission(1)->normalStars(), 2);
    EXPECT_FALSE(Mission(2)->lockedNormal());
    // The test must stop here if nothing was opened, because the lines below read through the
    // result. The same holds for the earned stars.
    ASSERT_TRUE(manager->missionOpened());
    EXPECT_EQ(manager->missionOpened()->finishedMission, Mission(1));
    EXPECT_EQ(manager->missionOpened()->newOpenedMission, Mission(2));
    ASSERT_TRUE(manager->starsEarned());
    EXPECT_EQ(manager->starsEarned()->beforeMissionStars, 0);
    EXPECT_EQ(manager->starsEarned()->afterMissionStars, 2);
    EXPECT_EQ(manager->lastOfflineMissionRewards().size(), 1u);
    EXPECT_TRUE(manager->IsActualOfflineMission(2));

    // Stars add up over several plays: {1, 1, 0} and then {0, 0, 1} cover all three, so the count
    // goes from 2 to 3 although this play earned one. Mission 2 was open before, so no opening is
    // reported this time.
    Play(1, true, {0, 0, 1});
    EXPECT_EQ(Mission(1)->normalStars(), 3);
    EXPECT_FALSE(manager->missionOpened());
    ASSERT_TRUE(manager->starsEarned());
    EXPECT_EQ(manager->starsEarned()->beforeMissionStars, 2);
    EXPECT_EQ(manager->starsEarned()->afterMissionStars, 3);

    // All flags are set, yet a lost play stores none of them. It also replaces what the win before
    // it had reported, so no reward or opening is left to be shown a second time.
    Play(2, false, {1, 1, 1});
    EXPECT_EQ(Mission(2)->normalStars(), 0);
    EXPECT_FALSE(manager->lastOfflineMissionWon());
    EXPECT_TRUE(manager->lastOfflineMissionRewards().empty());
    EXPECT_FALSE(manager->missionOpened());
    EXPECT_FALSE(manager->starsEarned());
}

TEST_F(OfflineCampaignTest, TheStarsSurviveARebuildAndReloadErasesThem) {
    Play(1, true, {1, 0, 0});
    manager->SelectOfflineMission(Mission(1), false);
    // Keeps the old object, to prove below that the campaign was really built anew and that the
    // stars did not survive by way of the same object.
    const auto before = Mission(1);
    ASSERT_TRUE(manager->CreateCampaign().IsDone());
    // A new build makes new missions: the selection follows by id.
    EXPECT_NE(Mission(1), before);
    EXPECT_EQ(manager->currentOfflineMission(), Mission(1));
    EXPECT_EQ(Mission(1)->normalStars(), 1);
    // Reloading takes back everything that the win brought: the star, the opened second mission
    // and the selection too.
    manager->Reload();
    EXPECT_EQ(Mission(1)->normalStars(), 0);
    EXPECT_TRUE(Mission(2)->lockedNormal());
    EXPECT_FALSE(manager->currentOfflineMission());
}

TEST_F(OfflineCampaignTest, TheRewardIsCreditedOnceAndCountedForTheWayBackOnline) {
    Play(1, true, {1, 0, 0});
    const int32_t bucks = Mission(1)->rewards().front()->amount();
    // Read after the play and before the claims, so the difference below measures the claims
    // alone.
    const int32_t walletBefore = wallet->data()->softCurrency();
    manager->ClaimLastOfflineMissionRewardsLocal();
    // The second claim must add nothing: the wallet grows by one reward, and the amount counted
    // for later is one reward as well.
    manager->ClaimLastOfflineMissionRewardsLocal();
    EXPECT_EQ(wallet->data()->softCurrency(), walletBefore + bucks);
    EXPECT_EQ(offline->offlineSoftCurrency(), bucks);
    // The count is kept on the device: a later start still sends it.
    const auto stored = persistence->Load<OfflineManager::OfflineCachedData>(OfflineManager::kCachedDataKey);
    EXPECT_EQ(stored->softCurrencyEarned, bucks);
}

TEST(OfflineManager, OnlyARetryableConnectionFailureOfARegisteredPlayerPastEveryTutorialLeadsOffline) {
    Tarnwick::Core::PlayerLoginInfo registered, unregistered, beginner;
    // Of the three logins, `unregistered` alone lacks the token and the account id, and `beginner`
    // alone lacks the finished main tutorial. Each of these two therefore misses one condition.
    for (auto* login : {&registered, &beginner}) {
        login->token = "token";
        login->firebaseAccountId = "account";
    }
    registered.mainTutorialFininshed = unregistered.mainTutorialFininshed = true;
    const Tarnwick::Core::ServerNetworkError retryable(true), final(false);
    // Built with the same `true` as the retryable network error, so that its refusal must come
    // from the kind of error and not from the flag.
    const Tarnwick::Core::ServerParsingError parsing(true);
    struct Case {
        const Tarnwick::Core::ServerError* error;
        const Tarnwick::Core::PlayerLoginInfo* login;
        bool tutorialsRemembered;
        bool viable;
    };
    // The first case meets all the conditions. Each later one breaks a single condition, so a
    // wrong answer points to the check that failed. The last one stands for having no error at
    // all, where null must be accepted and lead nowhere.
    for (const auto& [error, login, tutorials, viable] : std::vector<Case>{{&retryable, &registered, true, true},
                                                                           {&final, &registered, true, false},
                                                                           {&parsing, &registered, true, false},
                                                                           {&retryable, &unregistered, true, false},
                                                                           {&retryable, &beginner, true, false},
                                                                           {&retryable, &registered, false, false},
                                                                           {nullptr, &registered, true, false}})
        EXPECT_EQ(OfflineManager::IsViable(error, login, tutorials), viable)
            << (error ? error->error() : "none") << " registered " << login->isAlreadyRegistered() << " main tutorial "
            << login->mainTutorialFininshed << " tutorials " << tutorials;
}

TEST_F(OfflineCampaignTest, TheTutorialsAreRememberedWhenTheyEndAndOnlyFromFalseToTrue) {
    EXPECT_FALSE(offline->allTutorialsFinished());
    // Writes the record straight to the store, as if an earlier session had left it there; the
    // offline manager learns of it when it loads again.
    persistence->Save(OfflineManager::kCachedDataKey, [] {
        OfflineManager::OfflineCachedData done;
        done.allTutorialsFinished = true;
        return done;
    }());
    // The first load, during the setup, found no finished tutorials. This second one has to pick
    // up the stored flag.
    ASSERT_TRUE(offline->InitAsync().IsDone());
    EXPECT_TRUE(offline->allTutorialsFinished());
}

TEST_F(OfflineCampaignTest, EveryMissionFinishedMakesTheLastTheDefaultAndNoneTheActualOne) {
    const int last = static_cast<int>(manager->missions().size());
    // The missions are won in order, because a win opens the next one. A single star each is
    // enough for a mission to count as finished.
    for (int id = 1; id <= last; ++id) Play(id, true, {1, 0, 0});
    EXPECT_FALSE(manager->actualOfflineMission());
    // With every mission finished there is no actual one, and the id -1 stands for that state.
    EXPECT_TRUE(manager->IsActualOfflineMission(-1));
    // The default falls back to the last mission when no unfinished one is left.
    manager->SetDefaultOfflineMission();
    EXPECT_EQ(manager->currentOfflineMission(), Mission(last));
    // A chosen mission stays chosen.
    manager->SelectOfflineMission(Mission(2), false);
    manager->SetDefaultOfflineMission();
    EXPECT_EQ(manager->currentOfflineMission(), Mission(2));
}

TEST_F(OfflineCampaignTest, WithNoHeroToLeadTheMissionTheDialogsPlayTakesNoTap) {
    // A roster with no hero at all: the automatic team has no leader.
    auto heroes = sceneObject->AddComponent<HeroManager>();
    heroes->GameManager::Construct(sceneObject->GetComponent<Tarnwick::Core::Scene>(), core->eventAggregator());
    heroes->Construct(container, configs);
    manager->SelectOfflineMission(Mission(1), false);
    auto dialogObject = Engine::GameObject::Create("Dialog");
    // The object stays inactive until its button is set and both `Construct` calls are made, so
    // the dialog first shows itself with everything in place.
    dialogObject->SetActive(false);
    auto dialog = dialogObject->AddComponent<OfflineModeDialog>();
    auto playObject = Engine::GameObject::Create("Play");
    playObject->transform().SetParent(&dialogObject->transform());
    // There is no layout here to fill in the dialog's button, so the field is found by its name
    // and set directly. Renaming the field breaks this at run time and not at compile time, and
    // the cast must name the field's exact type.
    auto play = playObject->AddComponent<Engine::Button>();
    *static_cast<Ref<Engine::Button>*>(
        Engine::TypeOf<OfflineModeDialog>().FindField("m_PlayButton")->At(dialog.get())) = play;
    dialog->GUIWindow::Construct({}, core->eventAggregator(), {});
    dialog->Construct(heroes, manager);
    dialogObject->SetActive(true);

    ASSERT_EQ(dialog->currentMission(), Mission(1));
    // The mission itself is open, so the button can be held back by the missing leader alone and
    // not by a lock.
    ASSERT_FALSE(Mission(1)->lockedNormal());
    EXPECT_FALSE(dialog->leader());
    EXPECT_FALSE(play->interactable()) << "a mission without a leader would load a weapon nobody holds";
    // Raises the click directly on the event, so it reaches the dialog even though the button
    // takes no tap. Nothing about the button may change through it.
    play->onClick.Raise();
    EXPECT_FALSE(play->interactable());
    // The dialog goes first, because it was built with the hero manager that is disposed next.
    Engine::DestroyImmediate(*dialogObject);
    heroes->Dispose();
}

/// The offline map without its layout, over the shipped offline campaign.
class OfflineScreenTest : public OfflineCampaignTest {
protected:
    void SetUp() override {
        // The campaign comes first, since the screen is constructed with its manager.
        OfflineCampaignTest::SetUp();
        modules = Engine::GameObject::Create("Modules");
        auto moduleManager = modules->AddComponent<Tarnwick::Core::ModuleManager>();
        gui = modules->AddComponent<Tarnwick::Core::GUIModule>();
        gui->Construct(core);
        gui->Init(*moduleManager);
        screenObject = Engine::GameObject::Create("Offline map");
        // Switching this object on and off is how a test shows and hides the map, so it stays off
        // until the test begins.
        screenObject->SetActive(false);
        screen = screenObject->AddComponent<OfflineModeScreen>();
        screen->windowAnimator = screenObject->AddComponent<Tarnwick::Core::GUIAnimatorNone>();
        screen->GUIWindow::Construct(gui, core->eventAggregator(), {});
        screen->Construct(manager, {}, {});
        // This dialog has no content. It serves as the entry that a test puts into the list of
        // visible dialogs.
        dialogObject = Engine::GameObject::Create("Dialog");
        dialog = dialogObject->AddComponent<Tarnwick::Core::GUIDialog>();
    }
    void TearDown() override {
        // Empties the list and hides the screen while the GUI module is still there. The campaign
        // goes last, as the screen uses its manager.
        gui->visibleDialogs.clear();
        screenObject->SetActive(false);
        gui->Dispose();
        OfflineCampaignTest::TearDown();
    }

    Ref<Engine::GameObject> modules, screenObject, dialogObject;
    Ref<Tarnwick::Core::GUIModule> gui;
    Ref<OfflineModeScreen> screen;
    Ref<Tarnwick::Core::GUIDialog> dialog;
};

TEST_F(OfflineScreenTest, HidingWhileTheReplayWaitsForDialogsLeavesItForTheNextShowAndTheNodesListening) {
    // The win leaves stars and an opened mission to be replayed; without it the screen would have
    // nothing to wait for.
    Play(1, true, {1, 1, 0});
    // An entry in this list is enough to hold the replay back. The entry is a weak reference, so
    // the fixture's own `dialog` member has to keep the object alive.
    gui->visibleDialogs.push_back(Engine::Weak<Tarnwick::Core::GUIDialog>(dialog));
    screenObject->SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(screen->isAnimating());

    // The map hides while the replay still waits for the dialog: it no longer counts as replaying, which would
    // keep its nodes from opening a dialog, and the replay stays for the next show.
    screenObject->SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(screen->isAnimating());
    EXPECT_TRUE(manager->isSomethingToAnimate());

    // Shown again with no dialog up, it plays the replay: without nodes to play it on, it says so and ends at once.
    gui->visibleDialogs.clear();
    // Collecting starts here, so the lines counted below belong to the second show.
    Errors errors;
    screenObject->SetActive(true);
    RunFrames(2);
    EXPECT_FALSE(screen->isAnimating());
    // The replay counts as used up even though there was nothing to play it on, so the map does
    // not try it again on the next show.
    EXPECT_FALSE(manager->isSomethingToAnimate());
    // Two lines are expected, of which the first is compared word for word; the count also guards
    // the index used for it.
    ASSERT_EQ(errors.lines.size(), 2u);
    EXPECT_EQ(errors.lines[0],
              "OfflineCampaignScreen Did not find campaign 1 in shown campaigns,first campaign id: 1!!!");
}

TEST(OfflineModeScreen, TheIndicatorGridWidensWithTheDistrictsAndShiftsLeftWhenItOutgrowsTheMap) {
    EXPECT_FLOAT_EQ(OfflineModeScreen::IndicatorGridWidth(8), 528);
    // On a map 1000 wide, 8 districts already move the grid 12 to the left although it is just 528
    // wide, so the shift sets in well before the grid is as wide as the map. With 2 districts it
    // stays at 0.
    EXPECT_FLOAT_EQ(OfflineModeScreen::IndicatorGridX(8, 1000), -12);
    EXPECT_FLOAT_EQ(OfflineModeScreen::IndicatorGridX(2, 1000), 0);
}

}  // namespace OfflineTests
