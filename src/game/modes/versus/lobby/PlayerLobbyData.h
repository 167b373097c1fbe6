#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo::PVP {

/// One hero of a versus team as the other player sees it.
class PlayerHeroLobbyData : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerHeroLobbyData>& type) {
        type.Name("Kelvo::PVP::PlayerHeroLobbyData")
            .Field("heroId", &PlayerHeroLobbyData::heroId)
            .Field("heroTier", &PlayerHeroLobbyData::heroTier)
            .Field("heroAscension", &PlayerHeroLobbyData::heroAscension)
            .Field("heroPower", &PlayerHeroLobbyData::heroPower);
    }
    std::string heroId;
    int32_t heroTier = 0;
    int32_t heroAscension = 0;
    /// The power against the day's versus enemies, with the element bonus.
    int32_t heroPower = 0;
};

/// The profile one versus player shows the other: portrait, name, levels, team, the seed of the shared draws and
/// the enemy kinds already introduced. A bot gets one made up for it.
class PlayerLobbyData : public Engine::Object {
public:
    static void Describe(Engine::Type<PlayerLobbyData>& type) {
        type.Name("Kelvo::PVP::PlayerLobbyData")
            .Field("heroId", &PlayerLobbyData::heroId)
            .Field("name", &PlayerLobbyData::name)
            .Field("vipLevel", &PlayerLobbyData::vipLevel)
            .Field("playerLevel", &PlayerLobbyData::playerLevel)
            .Field("randomSeed", &PlayerLobbyData::randomSeed)
            .Field("playerID", &PlayerLobbyData::playerID)
            .Field("heroes", &PlayerLobbyData::heroes)
            .Field("introductions", &PlayerLobbyData::introductions);
    }
    /// The portrait, not one of the match's heroes.
    std::string heroId;
    std::string name;
    int32_t vipLevel = 0;
    int32_t playerLevel = 0;
    int32_t randomSeed = 0;
    std::string playerID;
    std::vector<Engine::Ref<PlayerHeroLobbyData>> heroes;
    std::set<std::string> introductions;
};

}  // namespace Kelvo::PVP
