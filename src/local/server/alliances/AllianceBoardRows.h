#pragma once
#include <random>
#include <string>

#include "engine/data/Json.h"
#include "game/model/records/competition/AllianceLeaderBoardItemDataRaw.h"

namespace Kelvo::Local {

/// Alliance rows of the server's leaderboards: a made-up rival alliance, or one of the server's alliances as its
/// record shows it.
class AllianceBoardRows {
public:
    /// A rival with a name, tag, emblem and country drawn from `random`; the board gives its points.
    static AllianceLeaderBoardItemDataRaw Rival(std::mt19937& random, const std::string& allianceId);
    static AllianceLeaderBoardItemDataRaw FromRecord(const Engine::Json& alliance, const std::string& allianceId);
};

}  // namespace Kelvo::Local
