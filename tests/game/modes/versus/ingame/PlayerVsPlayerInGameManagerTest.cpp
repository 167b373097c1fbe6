/*
 * Drives the in-game manager through whole matches by publishing mission events and raising kills
 * by hand, then reads the effects from the room's local progress, the mission and the bots' kept
 * kill times. SetUp builds the bots, room, player and manager and begins a first match; a test may
 * call Start again for a further one. Kill, End and Hit then act on the latest match and the one
 * player, and Kept looks up what its end left behind. No zombie is really fought, so the tests set
 * the number and moment of the kills themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/inject/Container.h"
#include "engine/scene/GameObject.h"
#include "game/mission/camera/BulletFollowCamera.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/enemies/ZombieSpawner.h"
#include "game/mission/enemies/introductions/EnemyIntroductionManager.h"
#include "game/mission/enemies/introductions/IntroductionControllerEnemy.h"
#include "game/mission/player/AutoPlay.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/input/AimInputProcessor.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/runtime/TimedMission.h"
#include "game/model/data/core/VipData.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/items/ascension/AscensionManager.h"
#include "game/model/records/core/VipDataRaw.h"
#include "game/model/tables/versus/PlayerVsPlayerMissionsConfig.h"
#include "game/model/vip/VipManager.h"
#include "game/modes/versus/PlayerVsPlayerManager.h"
#include "game/modes/versus/bots/PlayerVsBotManager.h"
#include "game/modes/versus/bots/PlayerVsBotProgressData.h"
#include "game/modes/versus/ingame/PlayerVsPlayerInGameManager.h"
#include "game/modes/versus/mission/PlayerVsPlayerMission.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"
#include "game/start/profile/PlayerDetailManager.h"
#include "game/start/settings/DeviceRecordsFixture.h"
#include "game/start/settings/SettingsData.h"
#include "game/start/settings/SettingsManager.h"

namespace Kelvo::PVP {
namespace {

using Engine::New;
using Engine::Ref;

/// A running match of three required kills against an opponent whose record the room follows, as in a match
/// between two people: no bot on this device. The player has 100 health points.
class PlayerVsPlayerInGameManagerTest : public StartTests::DeviceRecordsTest {
protected:
    // The order matters: the bot manager, room and player exist before the manager's Construct
    // takes them, and the manager is initialised before Start publishes the mission's beginning.
    void SetUp() override {
        DeviceRecordsTest::SetUp();
        StartBotManager();
        room = Engine::GameObject::Create("Room")->AddComponent<PlayerVsPlayerRoomManager>();
        // The room gets no collaborators; the tests use just its clock and the local player's
        // progress.
        room->Construct(nullptr, {}, {}, {}, {});
        auto body = Engine::GameObject::Create("Player");
        health = body->AddComponent<DestroyableObject>();
        health->maxHP(100);
        health->Refill(1);
        auto player = body->AddComponent<PlayerController>();
        autoPlay = AutoPlayOf(*player);
        manager = Engine::GameObject::Create("InGame")->AddComponent<PlayerVsPlayerInGameManager>();
        Attach(*manager);
        bulletCamera = Engine::GameObject::Create("Bullet Camera")->AddComponent<BulletFollowCamera>();
        introduction = Engine::GameObject::Create("Introductions")->AddComponent<IntroductionControllerEnemy>();
        manager->Construct({room}, {bots}, {}, {player}, {}, {}, {bulletCamera}, {introduction});
        // No frame runs between the call and this check, so the manager's initialisation has to
        // finish within the call, unlike that of the bots.
        ASSERT_TRUE(manager->InitAsync().IsDone());
        Start();
    }
    /// Auto-play at the top VIP level, switched off until a test switches it on.
    Ref<AutoPlay> AutoPlayOf(PlayerController& player) {
        vip = New<VipManager>();
        vip->Construct(nullptr, configurations, {});
        auto level = New<VipDataRaw>();
        level->points = 100000000;
        vip->data()->Load(level);
        settings = Engine::GameObject::Create("Settings")->AddComponent<SettingsManager>();
        Attach(*settings);
        settings->Construct(persistence, {}, configurations);
        EXPECT_TRUE(settings->InitAsync().IsDone());
        // The manager is handed the player and not this component, so the component is also
        // written into the controller's autoPlay field for it to be found there.
        auto made = player.gameObject().AddComponent<AutoPlay>();
        made->Construct(New<AimInputProcessor>(), nullptr, nullptr, nullptr, settings, nullptr, {}, {vip}, nullptr, {},
                        nullptr, {});
        *static_cast<Ref<AutoPlay>*>(Engine::TypeOf<PlayerController>().FindField("autoPlay")->At(&player)) = made;
        return made;
    }
    void StartBotManager() {
        // Everything is bound before Construct hands the container to the bot manager. The
        // persistence and configurations are the fixture's own, shared with the settings.
        auto container = New<Engine::Container>();
        container->Bind(persistence);
        container->Bind(configurations);
        auto profile = New<PlayerDetailManager>();
        profile->Construct(nullptr, nullptr, configurations, {}, {});
        container->Bind(profile);
        container->Bind(New<HeroManager>());
        container->Bind(New<AscensionManager>());
        container->Bind(New<PlayerVsPlayerManager>());
        container->Bind(New<EnemyIntroductionManager>());
        bots = Engine::GameObject::Create("Bots")->AddComponent<PlayerVsBotManager>();
        Attach(*bots);
        bots->Construct(container, profile);
        auto init = bots->InitAsync();
        // The bot manager's initialisation may spread over frames, so two are run before it is
        // checked.
        RunFrames(2);
        ASSERT_TRUE(init.IsDone());
    }
    // Begins a match with a new map, spawner and mission, replacing those of the match before. It
    // returns void because ASSERT_TRUE needs that, and a failure there leaves this helper alone,
    // not the caller.
    void Start() {
        auto setting = Engine::GameObject::Create("Mission")->AddComponent<MissionSetting>();
        // Three is the number of kills the tests raise; a change here must be made in their loops
        // and expected sizes too.
        setting->gameObject().AddComponent<KillCountRequirement>()->requiredKills = 3;
        auto map = Engine::GameObject::Create("Managers")->AddComponent<Map>();
        *static_cast<Ref<MissionSetting>*>(Engine::TypeOf<Map>().FindField("missionSetting")->At(map.get())) = setting;
        spawner = map->gameObject().AddComponent<ZombieSpawner>();
        mission = New<PlayerVsPlayerMission>(PlayerVsPlayerMissionsConfigRow{}, std::vector<Ref<Hero>>{}, nullptr,
                                             false, false);
        // The event alone does not start the match: the manager knows the mission now but waits
        // until the start time in the room's progress has passed.
        auto started = New<MissionStartedEvent>();
        started->map = map;
        started->mission = mission.As<IMission>();
        started->zombieSpawner = spawner;
        events->Publish(started);
        EXPECT_FALSE(manager->missionHasStarted()) << "a new match waits for its start";
        // A start one second in the past is due at once. The time left is then -1 or a little
        // less, as the room's clock may move on between the two lines.
        room->localPlayerProgress()->SetMatchStartTime(room->time() - 1);
        EXPECT_LE(manager->timeToMatchStart(), -1);
        // The start is watched once a frame.
        for (int frame = 0; frame < 3 && !manager->isMatchRunning(); ++frame) RunFrames(1);
        ASSERT_TRUE(manager->isMatchRunning());
        EXPECT_TRUE(manager->missionHasStarted());
        // Exactly zero, because the loop above stops on the frame in which the match begins to
        // run; one more frame would already count.
        EXPECT_DOUBLE_EQ(manager->timeSinceMissionStarted(), 0) << "counted from the frame the start passed";
    }
    void Kill() {
        // The frames move the game clock on before the kill, so three kills fall at three
        // different times and the time played is above zero.
        RunFrames(10);
        // Raises the spawner's event with a newly made zombie, which is how the manager hears of a
        // kill; nothing was spawned or hurt.
        spawner->AlienKilled.Raise(Engine::GameObject::Create("Zombie")->AddComponent<Zombie>());
    }
    void End(bool won) {
        auto ended = New<MissionEndedEvent>();
        ended->mission = mission.As<IMission>();
        // The flag and the finish state tell the same outcome and must be kept in step.
        ended->playerWon = won;
        ended->finishState = won ? GameFinishState::Win : GameFinishState::Lost;
        events->Publish(ended);
    }
    /// The kill times kept of the player's own runs of the match's map.
    const MissionKillTimesRecord* Kept() const {
        // Null means that no run is kept for this mission id. The pointer is borrowed from the
        // bots' data, so look it up again after a reset or another match.
        const auto& recordings = bots->botProgressData()->raw().recordings;
        const auto found = recordings.find(mission->missionId());
        return found == recordings.end() ? nullptr : found->second.get();
    }
    void Hit(float damage) {
        DamageInfo hit;
        hit.damageAmount = damage;
        health->DoDamage(hit);
    }

    Ref<PlayerVsBotManager> bots;
    Ref<VipManager> vip;
    Ref<SettingsManager> settings;
    Ref<AutoPlay> autoPlay;
    Ref<PlayerVsPlayerRoomManager> room;
    Ref<PlayerVsPlayerInGameManager> manager;
    Ref<DestroyableObject> health;
    // The spawner and mission belong to the latest match. Start replaces both, and Kill, End and
    // Kept read them.
    Ref<ZombieSpawner> spawner;
    Ref<PlayerVsPlayerMission> mission;
    // Kept here so that a test can see what the manager did to the objects it was given.
    Ref<BulletFollowCamera> bulletCamera;
    Ref<IntroductionControllerEnemy> introduction;
};

// Both games run the match on their clocks at once, so neither may slow down for a bullet or stop for a card.
TEST_F(PlayerVsPlayerInGameManagerTest, AMatchHasNoSlowMotionBulletViewAndNoEnemyCards) {
    RunFrames(1);
    // Nothing in the fixture clears this reference; it tests false because the object behind it
    // was destroyed.
    EXPECT_FALSE(bulletCamera) << "the scene's bullet-follow camera is gone";
    EXPECT_FALSE(introduction->enabled());
}

TEST_F(PlayerVsPlayerInGameManagerTest, AWonMatchAgainstAPersonKeepsItsKillTimes) {
    for (int kill = 0; kill < 3; ++kill) Kill();
    EXPECT_EQ(room->localPlayerProgress()->remainingKills(), 0);
    End(true);
    const auto* kept = Kept();
    ASSERT_TRUE(kept) << "a match without a bot on this device passed no required kills, and nothing was kept";
    // A first win fills both the best and the worst times, with one entry for each of the three
    // kills.
    EXPECT_EQ(kept->best.size(), 3u);
    EXPECT_EQ(kept->worst.size(), 3u);
}

// The winner's time is the match's game time: the room's clock runs on while the match stands still.
TEST_F(PlayerVsPlayerInGameManagerTest, TheMatchsTimeIsTakenAsItEndsOnTheGamesClock) {
    for (int kill = 0; kill < 3; ++kill) Kill();
    // Read just before the event, with no frame in between, so the game clock stands still and the
    // two times can be compared exactly.
    const double played = manager->timeSinceMissionStarted();
    ASSERT_GT(played, 0);
    // The closing MissionEndedEvent is left out on purpose: the total time must already be set by
    // this earlier event.
    auto ending = New<BeforeMissionEndedEvent>();
    ending->mission = mission.As<IMission>();
    ending->playerWon = true;
    events->Publish(ending);
    EXPECT_DOUBLE_EQ(mission->totalTime(), played);
}

TEST_F(PlayerVsPlayerInGameManagerTest, ALostMatchKeepsNothing) {
    // The same three kills as in the won match, so the outcome alone makes the difference.
    for (int kill = 0; kill < 3; ++kill) Kill();
    End(false);
    EXPECT_FALSE(Kept());
}

TEST_F(PlayerVsPlayerInGameManagerTest, AWinTheGamePlayedByItselfIsKeptOnlyWhenRecordingRunsOnTheDevice) {
    struct Case {
        bool abilities, reload, savingOnDevice, kept;
    };
    // A win is dropped in just one case: abilities and reload both automatic, and no saving on the
    // device. Switching off either one, or saving on the device, is enough to keep it.
    for (const Case& each : std::vector<Case>{{true, true, false, false},
                                              {true, true, true, true},
                                              {false, true, false, true},
                                              {true, false, false, true}}) {
        SCOPED_TRACE(testing::Message() << "abilities " << each.abilities << ", reload " << each.reload
                                        << ", saving on the device " << each.savingOnDevice);
        // Clears the times kept by the pass before; otherwise the win kept in the second case
        // would let the later ones succeed by themselves.
        bots->botProgressData()->Reset();
        bots->botProgressData()->isSavingOnDevice = each.savingOnDevice;
        settings->data()->SetAutoPlayAutoAbility(each.abilities);
        settings->data()->SetAutoPlayAutoReload(each.reload);
        Start();
        for (int kill = 0; kill < 3; ++kill) Kill();
        // Switched on as the match ends: with nothing to aim at, its own frames would switch it off.
        autoPlay->SetEnabled(true);
        End(true);
        EXPECT_EQ(Kept() != nullptr, each.kept);
    }
}

TEST_F(PlayerVsPlayerInGameManagerTest, TheOpponentSeesTheLocalPlayerHurtBelowThirtyPercent) {
    const auto& local = room->localPlayerProgress();
    // Set beforehand, so that the check after Start proves the mark was cleared and was not merely
    // false from the beginning.
    local->SetHasLowHp(true);
    Start();
    EXPECT_FALSE(local->hasLowHp()) << "a new match starts unhurt";
    struct Step {
        float damage;
        bool low;
    };
    // 100 health: 71 off leaves 29 percent; healed full, 70 off leaves exactly 30, which is not low.
    Hit(71);
    EXPECT_TRUE(local->hasLowHp());
    health->Heal(100, false);
    EXPECT_TRUE(local->hasLowHp()) << "a heal carries no hit and leaves the mark";
    // The steps build on each other: 100 - 70 = 30 is not low, 30 - 1 = 29 is, and a hit of 0
    // leaves 29 and the mark. The first step also shows that a hit can take away the mark which
    // the heal left.
    for (const Step& step : std::vector<Step>{{70, false}, {1, true}, {0, true}}) {
        SCOPED_TRACE(step.damage);
        Hit(step.damage);
        EXPECT_EQ(local->hasLowHp(), step.low);
    }
}

}  // namespace
}  // namespace Kelvo::PVP
