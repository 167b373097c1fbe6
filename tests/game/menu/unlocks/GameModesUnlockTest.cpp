/*
 * Plays a campaign of chosen length and progress against the managers that lock game modes and
 * menu features behind missions. A test sets the campaign's two numbers and, where needed, the
 * table rows, starts the manager and then either asks what is locked or finishes missions through
 * Finish. Finishing a lock mission raises ModeUnlocked and records the mode in the manager's data,
 * which keeps track of the dialog and screen notices still to be shown. Configuration rows go in
 * before the manager starts, or are followed by a rebuild or a data reply.
 */
#include <map>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/server/requests/GetDataServerResult.h"
#include "game/analytics/GeneralEventAnalytics.h"
#include "game/menu/chrome/unlocks/GameModePresets.h"
#include "game/menu/chrome/unlocks/GameModesUnlockManager.h"
#include "game/menu/heroes/cards/SmallCards.h"
#include "game/menu/hub/GameModeUnlockedParts.h"
#include "game/menu/hub/managers/LockedGuiManager.h"
#include "game/model/tables/missions/DarkZoneConstants.h"
#include "game/modes/campaign/CampaignManager.h"
#include "game/start/settings/DeviceRecordsFixture.h"

namespace StartTests {

using Kelvo::CampaignMission;
using Kelvo::GameModesUnlockManager;
using GameMode = Kelvo::GameModesGui::GameMode;
using ModeState = Kelvo::GameModesUnlockDataRaw::ModeState;

/// A campaign of missions 1..N, finished on normal up to a number.
class CampaignOf : public Kelvo::CampaignManager {
public:
    // Ids outside 1..missions give an empty reference, so with no missions there is no campaign at
    // all. Each call makes a new object whose finished flag is worked out at that moment, so a
    // mission fetched earlier does not follow later progress.
    Ref<CampaignMission> GetCampaign(int32_t missionId) const override {
        if (missionId < 1 || missionId > missions) return {};
        return Engine::New<CampaignMission>(missionId, missionId <= finishedUpTo);
    }
    // The reached mission is the first one not yet won. Once the last is won, its id falls outside
    // the range and the result is empty.
    Ref<CampaignMission> GetReachedMission() const override { return GetCampaign(finishedUpTo + 1); }
    bool areCampaignsCreated() const override { return missions > 0; }
    int32_t missions = 0;
    int32_t finishedUpTo = 0;
};

/// A player-data reply, as far as those who watch for one can tell.
class ProbeData : public Engine::Object, public Tarnwick::Core::IGetDataServerAction {
public:
    // Marks the reply as an ordinary data refresh rather than a login.
    bool isLogin() const override { return false; }
};

class GameModesUnlock : public DeviceRecordsTest {
protected:
    // Attaches and constructs the component before InitAsync, which has to finish at once. Calling
    // it again after Restart gives a new manager over the same campaign and persistence, which is
    // how the saved notices are read back.
    Ref<GameModesUnlockManager> Start() {
        manager = modules->AddComponent<GameModesUnlockManager>();
        Attach(*manager);
        manager->Construct(configurations, campaign, persistence);
        EXPECT_TRUE(manager->InitAsync().IsDone());
        return manager;
    }
    /// The table's mission ids in the order of its rows.
    void Table(std::vector<int> ids) {
        // The header row comes first, then one row per id, named by its place in kIdNames. The
        // order of the list therefore decides which mode each number belongs to, and the list must
        // not be longer than kIdNames.
        std::vector<std::vector<Tarnwick::Core::ConfigurationCell>> rows{{"Id", "Value"}};
        for (size_t i = 0; i < ids.size(); ++i)
            rows.push_back({std::string(Kelvo::GameModesUnlockConfig::kIdNames[i]), std::to_string(ids[i])});
        Rows<Kelvo::GameModesUnlockConfig>("GameModesUnlockConfig", std::move(rows));
    }
    // Progress moves before the manager is told, so the mission handed over already counts as
    // finished. Taking the maximum lets a test finish mission 10 after 16 without lowering the
    // progress.
    void Finish(int32_t missionId) {
        campaign->finishedUpTo = std::max(campaign->finishedUpTo, missionId);
        manager->UnlockModesOf(campaign->GetCampaign(missionId));
    }

    Ref<CampaignOf> campaign = Engine::New<CampaignOf>();
    Ref<GameModesUnlockManager> manager;
};

TEST_F(GameModesUnlock, LocksFollowTheCampaignsNormalWinsAndAreLockedUntilTheCampaignExists) {
    Start();
    EXPECT_TRUE(manager->isDailyOpsLocked());
    // Without a campaign there is no mission object to return, yet the id is known, since it comes
    // from the table.
    EXPECT_FALSE(manager->dailyOpsLockMission());
    EXPECT_EQ(manager->GetLockMissionId(GameModesUnlockManager::Ids::DailyOpsUnlockCampaignMission), 8);

    campaign->missions = 30;
    campaign->finishedUpTo = 12;
    // With 12 missions won, daily ops (8), hard mode (10) and raids (12) are open, so winning the
    // lock mission itself is enough. The dark zone (16) and multiplayer (25) are still ahead.
    EXPECT_FALSE(manager->isDailyOpsLocked());
    EXPECT_FALSE(manager->isRaidsLocked());
    EXPECT_FALSE(manager->isHardModeLocked());
    EXPECT_TRUE(manager->isDarkZoneLocked());
    EXPECT_TRUE(manager->isMultiplayerLocked());
    // A row naming a mission the campaign does not have keeps its mode locked for good.
    campaign->missions = 20;
    campaign->finishedUpTo = 20;
    // All 20 missions are won. The arena's row names mission 20 and opens, while multiplayer's
    // names 25, which can no longer be found.
    EXPECT_FALSE(manager->isArenaModeLocked());
    EXPECT_TRUE(manager->isMultiplayerLocked());
}

TEST_F(GameModesUnlock, AFinishedLockMissionRecordsItsModesInOrderAndAHardFirstWinOnlyRaisesTheEvent) {
    // Hard mode and daily ops share mission 5.
    Table({5, 12, 16, 3, 5, 14, 20, 15, 25});
    campaign->missions = 30;
    Start();
    std::vector<GameMode> unlocked;
    int notices = 0;
    manager->ModeUnlocked.Add(this, [&](GameMode mode) { unlocked.push_back(mode); });
    manager->data()->NotificationChanged.Add(this, [&] { ++notices; });

    Finish(4);
    EXPECT_TRUE(unlocked.empty());
    Finish(5);
    // Both modes come from the one mission, hard mode first. Each recorded mode sends its own
    // notice, hence two notices.
    EXPECT_EQ(unlocked, (std::vector{GameMode::HardMode, GameMode::DailyOp}));
    EXPECT_EQ(notices, 2);
    // The same mission won again (its first hard win) raises the event but changes no record.
    Finish(5);
    // Two more events make four, while the notices stay at 2 because both modes are recorded
    // already. An empty mission then adds nothing to either.
    EXPECT_EQ(unlocked.size(), 4u);
    EXPECT_EQ(notices, 2);
    manager->UnlockModesOf({});
    EXPECT_EQ(unlocked.size(), 4u);
    // The mode recorded first is also the first to get its dialog.
    EXPECT_EQ(manager->data()->GetDialogUnlockToShow(), GameMode::HardMode);

    // Only the dark zone's unlock is reported, once, to its one analytics site.
    std::vector<Ref<Kelvo::GeneralEventAnalytics::GeneralSessionAnalyticsData>> reports;
    // The handle is declared after the vector its handler fills and is therefore destroyed before
    // it.
    Engine::Disposable listening = events->Subscribe<Kelvo::GeneralEventAnalytics::GeneralSessionAnalyticsData>(
        [&](const Ref<Kelvo::GeneralEventAnalytics::GeneralSessionAnalyticsData>& report) {
            reports.push_back(report);
        });
    // Mission 12 opens raids and sends no report, so the single report comes from mission 16, the
    // dark zone's.
    Finish(12);
    Finish(16);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->name, "darkzone_unlocked");
    EXPECT_TRUE(reports[0]->values.empty());
    EXPECT_EQ(reports[0]->eventSites, Kelvo::AnalyticSites::Firebase);
    EXPECT_EQ(unlocked.back(), GameMode::DarkZone);
}

TEST_F(GameModesUnlock, NoticesMoveFromDialogToScreenAndSurviveARestart) {
    campaign->missions = 30;
    Start();
    auto data = manager->data();
    EXPECT_EQ(data->GetDialogUnlockToShow(), GameMode::Undefined);
    data->SetUnlockAsSeen(GameMode::Raid, true);  // no entry: nothing happens
    EXPECT_EQ(data->GetState(GameMode::Raid), ModeState::None);

    Finish(16);
    // Finished out of order on purpose: the dark zone is recorded before hard mode although its
    // mission has the higher number. The dialogs follow the order of recording.
    Finish(10);
    EXPECT_TRUE(data->IsScreenUnlockNotification(GameMode::DarkZone));
    EXPECT_EQ(data->GetDialogUnlockToShow(), GameMode::DarkZone);
    // The flag tells which notice was seen: false for the dialog, true for the one on the screen.
    // Seeing the dialog hands the turn to the next mode but leaves the screen notice pending.
    data->SetUnlockAsSeen(GameMode::DarkZone, false);
    EXPECT_EQ(data->GetDialogUnlockToShow(), GameMode::HardMode);
    data->SetUnlockAsSeen(GameMode::HardMode, false);
    // The tutorial is to be repeated while hard mode's dialog has been seen but its screen has
    // not. Marking the screen as seen ends that.
    EXPECT_TRUE(data->RepeatHardModeTutorial());
    EXPECT_FALSE(data->HasAnyDialogUnlockToShow());
    data->SetUnlockAsSeen(GameMode::HardMode, true);
    EXPECT_FALSE(data->RepeatHardModeTutorial());
    EXPECT_EQ(data->GetState(GameMode::HardMode), ModeState::AllNotificationsShown);
    data->abyssalInfoShown(true);
    // Passing false after true does not clear the mark; the restarted manager still reads it as
    // set.
    data->abyssalInfoShown(false);
    EXPECT_FALSE(data->IsScreenUnlockNotification(GameMode::Titan));

    Restart();
    auto restarted = Start()->data();
    // The dark zone was left halfway, with its dialog seen and its screen not, and must come back
    // in exactly that state.
    EXPECT_EQ(restarted->GetState(GameMode::DarkZone), ModeState::SeenDialog);
    EXPECT_TRUE(restarted->IsScreenUnlockNotification(GameMode::DarkZone));
    EXPECT_EQ(restarted->GetState(GameMode::HardMode), ModeState::AllNotificationsShown);
    EXPECT_TRUE(restarted->abyssalInfoShown());
}

TEST_F(GameModesUnlock, TheNextUnlockIsTheModeWhoseMissionIsReachedNextAlsoWhileThatMissionIsTheNextOne) {
    // Daily ops 8, events 14, raids 12, dark zone 16, arena 20, versus 25: the order is daily ops, raids, events,
    // dark zone, arena, versus.
    campaign->missions = 30;
    campaign->finishedUpTo = 9;
    Start();
    // With nothing before it, the first mode is answered with true even though its own mission 8
    // is already won.
    EXPECT_TRUE(manager->IsNextUnlock(GameMode::DailyOp));  // first in the order
    // Mission 10 is reached. Raids (12) follow daily ops (8), which are behind, so raids are next.
    // Events (14) follow raids, which are still locked.
    EXPECT_TRUE(manager->IsNextUnlock(GameMode::Raid));
    EXPECT_FALSE(manager->IsNextUnlock(GameMode::Event));
    EXPECT_TRUE(manager->IsNextUnlock(GameMode::HardMode));  // no place in the order
    // The next mission to win is raids' own.
    campaign->finishedUpTo = 11;
    // Mission 12 is now the reached one but not yet won, so raids remain next until the progress
    // becomes 12.
    EXPECT_TRUE(manager->IsNextUnlock(GameMode::Raid));
    campaign->finishedUpTo = 12;
    EXPECT_FALSE(manager->IsNextUnlock(GameMode::Raid));
    EXPECT_TRUE(manager->IsNextUnlock(GameMode::Event));

    // Two modes on one mission: the later of the two is never the next.
    Table({8, 12, 12, 3, 10, 14, 20, 15, 25});
    // Replaces the order worked out from the earlier rows. The dark zone and raids now share
    // mission 12, with the dark zone ahead.
    manager->BuildUnlockOrder();
    campaign->finishedUpTo = 11;
    EXPECT_TRUE(manager->IsNextUnlock(GameMode::DarkZone));
    // Raids wait for the dark zone's mission to be won, and that same win opens raids as well, so
    // there is no moment at which they are next.
    EXPECT_FALSE(manager->IsNextUnlock(GameMode::Raid));
}

TEST_F(GameModesUnlock, TheMapLabelsTheMissionsThatOpenAModeFromTheModesPresets) {
    campaign->missions = 30;
    Start();
    std::string title = "unchanged";
    // Mission 9 opens no mode: the call returns false and leaves the caller's text as it was, so a
    // default title can be passed in.
    EXPECT_FALSE(manager->SetMissionRecordUnlockTitle(title, campaign->GetCampaign(9)));
    EXPECT_EQ(title, "unchanged");
    EXPECT_TRUE(manager->SetMissionRecordUnlockTitle(title, campaign->GetCampaign(16)));
    // The first check ties the title to the preset of the mode, the second pins the preset's
    // actual key.
    EXPECT_EQ(title, Kelvo::GameModesGui::GetLockedMissionRecordTitle(GameMode::DarkZone));
    EXPECT_EQ(title, "ID_DarkZoneModeMissionRecord");
    EXPECT_EQ(Kelvo::ComingSoonGui::GetLocalizationTitle(Kelvo::ComingSoonFeature::Titans), "ID_ComingSoonTitansTitle");
}

TEST_F(GameModesUnlock, MenuFeaturesStayLockedUntilTheirRowsMissionIsWonAndNewRowsTakeEffect) {
    auto locked = modules->AddComponent<Kelvo::LockedGuiManager>();
    Attach(*locked);
    locked->Construct(configurations, campaign);
    EXPECT_TRUE(locked->InitAsync().IsDone());
    EXPECT_TRUE(locked->isGoldLocked());  // no campaign yet
    campaign->missions = 30;
    // Five wins open the rows of missions 4 and 5 and leave mission 6 closed, which tests both
    // sides of the boundary.
    campaign->finishedUpTo = 5;
    EXPECT_FALSE(locked->isGoldLocked());         // mission 4
    EXPECT_FALSE(locked->areCratesLocked());      // mission 5
    EXPECT_TRUE(locked->areSocialLinksLocked());  // mission 6

    std::vector<std::vector<Tarnwick::Core::ConfigurationCell>> rows{{"id", "value"}};
    // Every feature now names mission 1, which is won already. The progress stays at 5, so a lock
    // that opens below does so because of the rows alone.
    for (const auto name : Kelvo::BottomButtonsConfig::kIdNames) rows.push_back({std::string(name), std::string("1")});
    Rows<Kelvo::BottomButtonsConfig>("BottomButtonsConfig", std::move(rows));
    // Published under the interface type, which the template argument names, and not under
    // ProbeData. This reply tells the manager that its rows may have changed.
    events->Publish<Tarnwick::Core::IGetDataServerAction>(Engine::New<ProbeData>());
    EXPECT_FALSE(locked->areSocialLinksLocked());
    EXPECT_FALSE(locked->areOperationBagesLocked());
}

TEST_F(GameModesUnlock, TheDarkZonesUnlockPartShowsTheHeroesItsConstantsName) {
    auto part = modules->AddComponent<Kelvo::GameModeUnlockedDarkZoneGui>();
    part->Construct({}, {configurations});
    // The heroes are stored as a JSON list inside a single cell.
    Rows<Kelvo::DarkZoneConstants>("DarkZoneConstants",
                                   {{"id", "value"}, {"unlockedDialogHeroes", R"(["Frost", "Kara"])"}});
    EXPECT_EQ(part->unlockDialogHeroes(), (std::vector<std::string>{"Frost", "Kara"}));
    // The same part now answers for a table without the list. Names kept from the first table
    // would show up here.
    Rows<Kelvo::DarkZoneConstants>("DarkZoneConstants", {{"id", "value"}, {"Stages", "10"}});
    EXPECT_TRUE(part->unlockDialogHeroes().empty()) << "a table without the row names no hero";
}

}  // namespace StartTests
