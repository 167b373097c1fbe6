#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/server/actions/DatabaseResultObject.h"
#include "game/model/records/alliances/KelvoAllianceDataRaw.h"
#include "game/model/records/alliances/KelvoAlliancePlayerDataRaw.h"
#include "game/model/records/competition/ArenaDataRaw.h"
#include "game/model/records/competition/ArenaLeaderBoardItemDataRaw.h"
#include "game/model/records/competition/EventCyclesDefinition.h"
#include "game/model/records/competition/PlayerVsPlayerDataRaw.h"
#include "game/model/records/core/DatabasePlayerData.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/core/EnergyDataRaw.h"
#include "game/model/records/core/ServerTimeData.h"
#include "game/model/records/store/OfferDataRaw.h"
#include "game/model/records/store/SaleDataRaw.h"

// The replies of the requests that start and finish a played mission.
namespace Kelvo::Results {

/// What every mission end brings back. The rewards are already counted in the sections of `playerData` only when
/// `midnightPassed`: otherwise the client adds them itself.
class EndGameResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<EndGameResult>& type) {
        type.Name("Kelvo::Results::EndGameResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("rewards", &EndGameResult::rewards)
            .Field("timeData", &EndGameResult::timeData)
            .Field("playerData", &EndGameResult::playerData)
            .Field("offers", &EndGameResult::offers)
            .Field("sales", &EndGameResult::sales)
            .Field("arena", &EndGameResult::arena)
            .Field("nextArenaTimestamp", &EndGameResult::nextArenaTimestamp)
            .Field("midnightPassed", &EndGameResult::midnightPassed)
            .Field("arenaMidnightPassed", &EndGameResult::arenaMidnightPassed)
            .Field("reDownloadConfigs", &EndGameResult::reDownloadConfigs)
            .Field("eventCycles", &EndGameResult::eventCycles);
    }
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    Engine::Ref<ServerTimeData> timeData;
    Engine::Ref<DatabasePlayerData> playerData;
    /// Absent when the reply carries no list, which leaves them as they were.
    std::optional<std::vector<Engine::Ref<Offers::OfferDataRaw>>> offers;
    std::optional<std::vector<Engine::Ref<Sales::SaleDataRaw>>> sales;
    /// Read only when the arena's day changed during the mission, like `nextArenaTimestamp`.
    Engine::Ref<ArenaDataRaw> arena;
    int64_t nextArenaTimestamp = 0;
    bool midnightPassed = false;
    bool arenaMidnightPassed = false;
    bool reDownloadConfigs = false;
    /// The running event cycles, sent when the player's day turned during the mission.
    Engine::Ref<EventCyclesDefinition> eventCycles;
};

/// An arena end also places the player on the local leaderboard.
class EndArenaGameResult : public EndGameResult {
public:
    static void Describe(Engine::Type<EndArenaGameResult>& type) {
        type.Name("Kelvo::Results::EndArenaGameResult")
            .Base<EndGameResult>()
            .Field("localLeaderboard", &EndArenaGameResult::localLeaderboard)
            .Field("position", &EndArenaGameResult::position)
            .Field("leaderboardSize", &EndArenaGameResult::leaderboardSize);
    }
    std::vector<Engine::Ref<ArenaLeaderBoardItemDataRaw>> localLeaderboard;
    int64_t position = 0;
    int64_t leaderboardSize = 0;
};

/// A titan fight's end also brings the alliance and the player's alliance record as the fight left them.
class EndTitanGameResult : public EndGameResult {
public:
    static void Describe(Engine::Type<EndTitanGameResult>& type) {
        type.Name("Kelvo::Results::EndTitanGameResult")
            .Base<EndGameResult>()
            .Field("alliance", &EndTitanGameResult::alliance)
            .Field("alliancePlayerData", &EndTitanGameResult::alliancePlayerData);
    }
    Engine::Ref<Alliances::KelvoAllianceDataRaw> alliance;
    Engine::Ref<Alliances::KelvoAlliancePlayerDataRaw> alliancePlayerData;
};

class EndHolidayArenaGameResult : public EndGameResult {
public:
    static void Describe(Engine::Type<EndHolidayArenaGameResult>& type) {
        type.Name("Kelvo::Results::EndHolidayArenaGameResult")
            .Base<EndGameResult>()
            .Field("localLeaderboard", &EndHolidayArenaGameResult::localLeaderboard)
            .Field("position", &EndHolidayArenaGameResult::position)
            .Field("leaderboardSize", &EndHolidayArenaGameResult::leaderboardSize);
    }
    std::vector<Engine::Ref<HolidayArenaLeaderBoardItemDataRaw>> localLeaderboard;
    int64_t position = 0;
    int64_t leaderboardSize = 0;
};

class EndVersusGameResult : public EndGameResult {
public:
    static void Describe(Engine::Type<EndVersusGameResult>& type) {
        type.Name("Kelvo::Results::EndVersusGameResult")
            .Base<EndGameResult>()
            .Field("versusData", &EndVersusGameResult::versusData);
    }
    Engine::Ref<PVP::PlayerVsPlayerDataRaw> versusData;
};

/// A started campaign mission's charge, and the energy left after it.
class CreateGameResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<CreateGameResult>& type) {
        type.Name("Kelvo::Results::CreateGameResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("energyCost", &CreateGameResult::energyCost)
            .Field("energy", &CreateGameResult::energy);
    }
    int32_t energyCost = 0;
    Engine::Ref<EnergyDataRaw> energy;
};

class EndTutorialResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<EndTutorialResult>& type) {
        type.Name("Kelvo::Results::EndTutorialResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("rewards", &EndTutorialResult::rewards);
    }
    std::vector<Engine::Ref<DatabaseReward>> rewards;
};

class FinishRaidResult : public Tarnwick::Core::DatabaseResultObject {
public:
    static void Describe(Engine::Type<FinishRaidResult>& type) {
        type.Name("Kelvo::Results::FinishRaidResult")
            .Base<Tarnwick::Core::DatabaseResultObject>()
            .Field("rewards", &FinishRaidResult::rewards)
            .Field("watchAdReward", &FinishRaidResult::watchAdReward)
            .Field("success", &FinishRaidResult::success);
    }
    std::vector<Engine::Ref<DatabaseReward>> rewards;
    /// Absent when the raid offers no ad.
    Engine::Ref<DatabaseReward> watchAdReward;
    bool success = false;
};

}  // namespace Kelvo::Results
