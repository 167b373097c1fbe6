/*
 * Follows the opponent's kill count from the room through the progress reporter to the two panels
 * that show the race. The mission's start event gives the reporter the required total, and reading
 * myProgress also takes in the opponent's current count, so a new count goes unseen until that
 * read. The panels react when a side comes within fifteen kills and keep that reaction for the
 * rest of the match. The last test checks the start countdown's steps on their own.
 */
#include <gtest/gtest.h>

#include "../../../../framework/core/FrameworkFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventAggregator.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/runtime/TimedMission.h"
#include "game/model/heroes/HeroManager.h"
#include "game/modes/versus/gui/MultiplayerEnemiesLeftCountdownGui.h"
#include "game/modes/versus/gui/MultiplayerMissionProgressGui.h"
#include "game/modes/versus/gui/MultiplayerProgressGui.h"
#include "game/modes/versus/lobby/PlayerLobbyData.h"
#include "game/modes/versus/players/INetworkedPlayer.h"
#include "game/modes/versus/progress/MultiPlayerProgressReporter.h"
#include "game/modes/versus/room/PlayerVsPlayerRoomManager.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo::PVP {
namespace {

using Engine::Ref;

class MultiPlayerProgressReporterTest : public FrameworkTests::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // AssignBot gives the room an opponent without a network; opponent() dereferences it
        // unchecked, so this has to come before any test uses it.
        room = Engine::GameObject::Create("Room")->AddComponent<PlayerVsPlayerRoomManager>();
        room->Construct(nullptr, {}, {}, {}, {});
        room->AssignBot();
        reporter->Construct(bus, {room}, {});
    }
    /// The mission starts on a map whose setting requires `kills`, or has no requirement at all.
    void Start(std::optional<int32_t> kills) {
        auto setting = Engine::GameObject::Create("Mission")->AddComponent<MissionSetting>();
        if (kills) setting->gameObject().AddComponent<KillCountRequirement>()->requiredKills = *kills;
        auto map = Engine::GameObject::Create("Managers")->AddComponent<Map>();
        *static_cast<Ref<MissionSetting>*>(Engine::TypeOf<Map>().FindField("missionSetting")->At(map.get())) = setting;
        auto started = Engine::New<MissionStartedEvent>();
        started->map = map;
        bus->Publish(started);
    }
    INetworkedPlayer& opponent() { return *room->opponentPlayerProgress(); }

    Ref<Tarnwick::Core::EventAggregator> bus = Engine::New<Tarnwick::Core::EventAggregator>();
    Ref<PlayerVsPlayerRoomManager> room;
    Ref<MultiPlayerProgressReporter> reporter = Engine::New<MultiPlayerProgressReporter>();
};

TEST_F(MultiPlayerProgressReporterTest, TheOpponentsShareLagsOneReadBehindItsCount) {
    opponent().data()->name = "Vesper";
    opponent().SetRemainingKills(40);
    Start(40);
    // Before any read the opponent's count is 0, which the first read turns into a full share.
    EXPECT_FLOAT_EQ(reporter->myProgress(), 1.0f);
    // A read works out the share from the count it already holds and only then takes the new one.
    // The first gives (40 - 0) / 40 = 1 and stores 40, the second (40 - 40) / 40 = 0 and stores
    // 30, the third (40 - 30) / 40 = 0.25.
    EXPECT_FLOAT_EQ(reporter->opponentProgress(), 1.0f);
    EXPECT_EQ(reporter->opponentKillsRemaining(), 40);
    opponent().SetRemainingKills(30);
    reporter->myProgress();
    EXPECT_FLOAT_EQ(reporter->opponentProgress(), 0.0f);
    reporter->myProgress();
    EXPECT_FLOAT_EQ(reporter->opponentProgress(), 0.25f);
    EXPECT_EQ(reporter->opponentKills(), 10);
    EXPECT_EQ(reporter->opponentName(), "Vesper");
    // Only the first start after an injection takes the total.
    Start(10);
    // The total is still 40, so the share stays at 0.25; a total of 10 would have turned it
    // negative.
    reporter->myProgress();
    EXPECT_FLOAT_EQ(reporter->opponentProgress(), 0.25f);
}

TEST_F(MultiPlayerProgressReporterTest, TheCounterShowsFromOneToFifteenLeftAndNothingCountsWithoutARequirement) {
    Start(40);
    for (const auto& [left, shown] :
         std::vector<std::pair<int32_t, bool>>{{0, false}, {1, true}, {15, true}, {16, false}, {40, false}}) {
        SCOPED_TRACE(left);
        opponent().SetRemainingKills(left);
        // One read is enough here, unlike for the share: the counter looks at the count just taken
        // in.
        reporter->myProgress();
        EXPECT_EQ(reporter->remainKillsCounterCanBeShown(), shown);
    }
    // Constructing again makes the reporter ready to take a total from the next start. That start
    // has none, so shares and counts stay 0, whatever the opponent has left, and nothing is
    // divided by zero.
    reporter->Construct(bus, {room}, {});
    Start(std::nullopt);
    opponent().SetRemainingKills(5);
    EXPECT_FLOAT_EQ(reporter->myProgress(), 0.0f);
    EXPECT_FLOAT_EQ(reporter->opponentProgress(), 0.0f);
    EXPECT_EQ(reporter->opponentKillsRemaining(), 0);
    EXPECT_EQ(reporter->opponentKills(), 0);
}

// Near the race's end both counters grow and both glows come on once; a zombie the opponent was sent, which puts
// the opponent back above the mark, takes nothing back.
TEST_F(MultiPlayerProgressReporterTest, TheRacesEndLightsTheProgressOnceForTheRestOfTheMatch) {
    opponent().SetRemainingKills(40);
    Start(40);
    auto widget = Engine::GameObject::Create("Progress")->AddComponent<MultiplayerMissionProgressGui>();
    // Writes a made part into the widget's field of that name, as a scene would. The cast uses the
    // argument's own type, so what is passed must be exactly the type the field declares, not a
    // base or derived one.
    const auto part = [&](const char* field, auto made) {
        *static_cast<decltype(made)*>(
            Engine::TypeOf<MultiplayerMissionProgressGui>().FindField(field)->At(widget.get())) = made;
        return made;
    };
    const auto myKills = part("m_MyKills", Engine::GameObject::Create("Mine")->AddComponent<Engine::Text>());
    const auto glow = part("m_RedGlow", Engine::GameObject::Create("Glow"));
    // Starts dark, so that only the widget can have lit it.
    glow->SetActive(false);
    widget->SetReporter(reporter);
    // No explicit read is needed: the progress panel reads the reporter itself as its frames run,
    // and two frames let a new count through.
    const auto frames = [&](int32_t opponentLeft) {
        opponent().SetRemainingKills(opponentLeft);
        RunFrames(2);
    };
    frames(16);
    EXPECT_FALSE(glow->activeSelf()) << "16 kills left is not the end yet";
    frames(15);
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_FLOAT_EQ(myKills->fontSize(), MultiplayerMissionProgressGui::kNearEndFontSize)
        << "the player's counter grows too, at 40 kills left";
    // 20 is above the mark again, so a panel that merely compared the count in every frame would
    // switch the glow off here.
    frames(20);
    EXPECT_TRUE(glow->activeSelf()) << "a sent zombie takes nothing back";
}

// The final-stretch panel enters once either side is within fifteen kills, whatever the other's count, and stays
// when a zombie sent puts that side back above the mark.
TEST_F(MultiPlayerProgressReporterTest, TheFinalStretchPanelEntersOnceEitherSideIsCloseAndStays) {
    opponent().SetRemainingKills(40);
    Start(40);
    auto widget = Engine::GameObject::Create("Final")->AddComponent<MultiplayerEnemiesLeftCountdownGui>();
    // The field's declared type must be the exact type passed, as the pointer is cast to it
    // unchecked.
    const auto field = [&](const char* name, auto made) {
        *static_cast<decltype(made)*>(
            Engine::TypeOf<MultiplayerEnemiesLeftCountdownGui>().FindField(name)->At(widget.get())) = made;
        return made;
    };
    const auto part = field("m_GuiPart", Engine::GameObject::Create("Part"));
    const auto theirs = field("m_EnemyZombiesLeft", Engine::GameObject::Create("Theirs")->AddComponent<Engine::Text>());
    part->SetActive(false);
    widget->SetReporter(reporter);
    // This panel shows what the reporter holds without refreshing it, so the helper makes the read
    // before the frames run; without it the count would stay at its old value.
    const auto frames = [&](int32_t opponentLeft) {
        opponent().SetRemainingKills(opponentLeft);
        // The progress panel's read takes the opponent's count in.
        reporter->myProgress();
        RunFrames(2);
    };
    frames(16);
    EXPECT_FALSE(part->activeSelf()) << "16 kills left is not the final stretch";
    // The count is shown while the panel is still hidden, and it is the current one, not one read
    // behind.
    EXPECT_EQ(theirs->text(), "16");
    frames(15);
    EXPECT_TRUE(part->activeSelf()) << "the opponent is close, the player at 40";
    frames(17);
    EXPECT_TRUE(part->activeSelf()) << "a sent zombie takes nothing back";
    // Only the panel's entry is kept; the number goes on following the opponent, even upwards.
    EXPECT_EQ(theirs->text(), "17");
}

// From 3 down to just above 0 the step is the time left rounded up, so 2.2 gives 3 and 0.01 gives
// 1. From 0 down to just above -1 it is 0, the start word. Anything else is -1, nothing to show:
// 3.5 is too early, -1.0 already too late, and 1e300 stands for a start far off.
TEST(MultiplayerProgressGuiTest, TheCountdownPopsTheLastThreeSecondsRoundedUpThenTheStartWordForASecond) {
    const std::pair<double, int32_t> cases[] = {{1e300, -1}, {3.5, -1}, {3.0, 3},   {2.2, 3},   {2.0, 2},
                                                {0.01, 1},   {0.0, 0},  {-0.99, 0}, {-1.0, -1}, {-5.0, -1}};
    for (const auto& [left, step] : cases) EXPECT_EQ(MultiplayerProgressGui::CountdownStep(left), step) << left;
}

}  // namespace
}  // namespace Kelvo::PVP
