#include "local/server/versus/VersusDay.h"

#include <array>
#include <string>
#include <vector>

#include "engine/data/JsonSerializer.h"
#include "game/model/records/competition/RankRaw.h"
#include "game/model/records/core/DatabaseReward.h"
#include "game/model/records/progression/HeroesDataRaw.h"
#include "game/model/tables/versus/PlayerVsPlayerMissionsConfig.h"
#include "local/server/missions/PlayerRecords.h"
#include "local/server/versus/VersusSeason.h"

namespace Kelvo::Local {

namespace {

constexpr std::array<const char*, 5> kElements{"Kinetic", "Toxic", "Electric", "Magnetic", "Nuclear"};
/// The key of the player's last versus day; no section of the player data.
constexpr const char* kDayKey = "versusDay";

struct SoloRank {
    const char* kind;
    int32_t place;
    int32_t hard;
    int32_t soft;
};

/// The ranks of the solo leaderboard's season, best first.
constexpr std::array<SoloRank, 5> kSoloRanks{{
    {"top", 1, 300, 20000},
    {"top", 5, 150, 10000},
    {"top", 10, 80, 5000},
    {"better", 50, 30, 2500},
    {"below", 50, 0, 1000},
}};

Engine::Ref<DatabaseReward> Reward(RewardType type, int32_t amount) {
    auto reward = Engine::New<DatabaseReward>();
    reward->type = type;
    reward->amount = amount;
    return reward;
}

Engine::Json SoloBracket() {
    Engine::Json ranks = Engine::Json::Array();
    for (const auto& rank : VersusDay::SoloRanks()) {
        Engine::Json row = Engine::Json::Object();
        if (rank->top > 0) row["top"] = rank->top;
        if (rank->better > 0) row["better"] = rank->better;
        if (rank->below > 0) row["below"] = rank->below;
        row["rewards"] = Engine::JsonSerializer::Write(rank->rewards);
        ranks.Add(std::move(row));
    }
    Engine::Json bracket = Engine::Json::Object();
    bracket["soloRanks"] = std::move(ranks);
    Engine::Json brackets = Engine::Json::Array();
    brackets.Add(std::move(bracket));
    return brackets;
}

}  // namespace

std::vector<Engine::Ref<RankRaw>> VersusDay::SoloRanks() {
    std::vector<Engine::Ref<RankRaw>> ranks;
    for (const SoloRank& solo : kSoloRanks) {
        auto rank = Engine::New<RankRaw>();
        const std::string kind = solo.kind;
        (kind == "top" ? rank->top : kind == "better" ? rank->better : rank->below) = solo.place;
        if (solo.hard > 0) rank->rewards.push_back(Reward(RewardType::Hard, solo.hard));
        rank->rewards.push_back(Reward(RewardType::Soft, solo.soft));
        ranks.push_back(rank);
    }
    return ranks;
}

Engine::Json VersusDay::Definition(EndpointCall& call) {
    const int64_t day = Number(call.now);
    const auto missions = PlayerRecords::Rows<PlayerVsPlayerMissionsConfigRow>(call, "PlayerVsPlayerMissionsConfig");
    Engine::Json definition = Engine::Json::Object();
    if (!missions.empty()) {
        const auto& mission = missions[static_cast<size_t>(day % static_cast<int64_t>(missions.size()))];
        definition["environment"] = mission.environment();
        definition["leaderType"] = mission.heroType();
    }
    Engine::Json elements = Engine::Json::Array();
    elements.Add(kElements[static_cast<size_t>(day % 5)]);
    elements.Add(kElements[static_cast<size_t>((day + 2) % 5)]);
    definition["boostedElements"] = std::move(elements);
    definition["midnight"] = Midnight(call.now);
    definition["brackets"] = SoloBracket();
    definition["versusLeaderboardEnd"] = (day / kSeasonDays + 1) * kSeasonDays * kDay;
    Engine::Json levels = Engine::Json::Array();
    levels.Add(40);
    definition["bracketLevels"] = std::move(levels);
    return definition;
}

void VersusDay::Begin(EndpointCall& call) {
    VersusSeason::Begin(call);
    const int64_t today = Number(call.now);
    const auto stored = PlayerSections::Read(call.database, call.playerId, kDayKey);
    const Engine::Json* last = stored ? stored->Find("day") : nullptr;
    if (last && last->IsNumber() && last->AsInt() == today) return;
    // A player whose heroes were never stored has spent no dog tag; reading the sections here would start them
    // before the player data does.
    if (const auto stored = PlayerSections::Read(call.database, call.playerId, "heroes")) {
        HeroesDataRaw heroes;
        Engine::JsonSerializer::ReadInto(*stored, heroes);
        for (auto& [id, hero] : heroes.heroes)
            if (hero) hero->usedDogTags = 0;
        PlayerRecords::Store(call, "heroes", heroes);
    }
    Engine::Json marker = Engine::Json::Object();
    marker["day"] = today;
    PlayerSections::Write(call.database, call.playerId, kDayKey, marker);
}

}  // namespace Kelvo::Local
