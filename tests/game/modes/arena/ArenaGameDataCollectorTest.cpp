/*
 * Plays one run of each arena over a real event bus and checks which manager's live figures the
 * collector writes. SetUp loads a player record and a one-bracket definition into both managers,
 * then hands them to the collector along with the bus. A run is then just two published events,
 * the start and the moment before the end, and the results are read back from the managers.
 */
#include "game/modes/arena/ArenaGameDataCollector.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/core/events/EventAggregator.h"
#include "game/modes/arena/ArenaManager.h"
#include "game/modes/arena/ArenaMission.h"
#include "game/modes/arena/HolidayArenaManager.h"
#include "game/modes/arena/HolidayArenaMission.h"
#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {
namespace {

using Engine::New;
using Engine::Ref;

/// A player at wave 12 of the regular arena (its checkpoint 10) and wave 7 of the holiday arena (checkpoint 5).
class ArenaGameDataCollectorTest : public ::testing::Test {
protected:
    // The two reached waves fall to different checkpoints and the two arenas have different ids,
    // so figures taken from the wrong manager show as a wrong value rather than passing by chance.
    void SetUp() override {
        auto regular = New<ArenaPlayerDataRaw>();
        regular->reachedWave = 12;
        arena->data()->Load(regular);
        auto day = New<ArenaDataRaw>();
        day->arenaId = "arena-day";
        day->brackets.push_back(New<ArenaBracketDataRaw>());
        arena->data()->LoadDefinition(day);
        auto season = New<HolidayArena::HolidayArenaPlayerDataRaw>();
        season->reachedWave = 7;
        holiday->data()->Load(season);
        auto definition = New<HolidayArena::HolidayArenaDefinitionDataRaw>();
        definition->id = "winter";
        definition->brackets.push_back(New<ArenaBracketDataRaw>());
        holiday->data()->LoadDefinition(definition);
        collector = object->AddComponent<ArenaGameDataCollector>();
        // The collector has to get the same bus that Play publishes on; with another one the
        // events would not reach it and the live figures would not be filled.
        collector->Construct(bus, {arena}, {holiday});
    }
    // Runs before the fixture's members are released, so the collector goes away while the bus and
    // both managers still exist.
    void TearDown() override { Engine::DestroyImmediate(*object); }

    // Both events carry the same mission object. Callers pass missions with nothing set on them,
    // so the mission's type is all that tells the arenas apart.
    void Play(const Ref<IMission>& mission) {
        auto started = New<MissionStartedEvent>();
        started->mission = mission;
        bus->Publish(started);
        auto ended = New<BeforeMissionEndedEvent>();
        ended->mission = mission;
        bus->Publish(ended);
    }

    Ref<Tarnwick::Core::EventAggregator> bus = New<Tarnwick::Core::EventAggregator>();
    Ref<ArenaManager> arena = New<ArenaManager>();
    Ref<HolidayArena::HolidayArenaManager> holiday = New<HolidayArena::HolidayArenaManager>();
    Ref<Engine::GameObject> object = Engine::GameObject::Create("Collector");
    Ref<ArenaGameDataCollector> collector;
};

TEST_F(ArenaGameDataCollectorTest, ARunStartsFromItsOwnArenasCheckpointAndCountsForThatArena) {
    Play(New<HolidayArena::HolidayArenaMission>());
    EXPECT_EQ(holiday->liveStats().startWave, 5);
    EXPECT_EQ(holiday->liveStats().arenaId, "winter");

    // The second run uses the same collector and bus as the first, so anything carried over from
    // the holiday run would show in the figures below.
    Play(New<ArenaMission>());
    EXPECT_EQ(arena->liveStats().startWave, 10);
    EXPECT_EQ(arena->liveStats().arenaId, "arena-day");
    // The regular run left the holiday run's figures alone.
    EXPECT_EQ(holiday->liveStats().arenaId, "winter");
}

}  // namespace
}  // namespace Kelvo
