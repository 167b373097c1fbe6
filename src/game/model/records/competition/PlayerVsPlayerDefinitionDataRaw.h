#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "game/model/records/competition/RankRaw.h"

namespace Kelvo::PVP {

/// One solo leaderboard bracket of a versus day: its ranks with their rewards.
class PlayerVsPlayerBracketDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerVsPlayerBracketDataRaw>& type) {
        type.Name("Kelvo::PVP::PlayerVsPlayerBracketDataRaw")
            .IgnoreCase()
            .Field("soloRanks", &PlayerVsPlayerBracketDataRaw::soloRanks);
    }
    std::vector<Engine::Ref<RankRaw>> soloRanks;
};

/// The versus day as the server defines it: its end, the map, the leader's weapon type, the boosted elements and
/// the solo leaderboard's season and brackets.
class PlayerVsPlayerDefinitionDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerVsPlayerDefinitionDataRaw>& type) {
        type.Name("Kelvo::PVP::PlayerVsPlayerDefinitionDataRaw")
            .IgnoreCase()
            .Field("environment", &PlayerVsPlayerDefinitionDataRaw::environment)
            .Field("leaderType", &PlayerVsPlayerDefinitionDataRaw::leaderType)
            .Field("boostedElements", &PlayerVsPlayerDefinitionDataRaw::boostedElements)
            .Field("midnight", &PlayerVsPlayerDefinitionDataRaw::midnight)
            .Field("brackets", &PlayerVsPlayerDefinitionDataRaw::brackets)
            .Field("versusLeaderboardEnd", &PlayerVsPlayerDefinitionDataRaw::versusLeaderboardEnd)
            .Field("bracketLevels", &PlayerVsPlayerDefinitionDataRaw::bracketLevels);
    }
    std::string environment;
    std::string leaderType;
    std::vector<std::string> boostedElements;
    /// Server time in seconds at which the versus day ends.
    int64_t midnight = 0;
    /// Absent from a definition that sends none; empty when it sends an empty list.
    std::optional<std::vector<Engine::Ref<PlayerVsPlayerBracketDataRaw>>> brackets;
    int64_t versusLeaderboardEnd = 0;
    /// The highest team level of each bracket, in bracket order.
    std::vector<int32_t> bracketLevels;
};

}  // namespace Kelvo::PVP
