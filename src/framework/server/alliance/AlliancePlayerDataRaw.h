#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Tarnwick::Core {

/// The player's own alliance membership; a game derives its member record from it.
class AlliancePlayerDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<AlliancePlayerDataRaw>& type) {
        type.Name("Tarnwick::Core::AlliancePlayerDataRaw")
            .Field("rank", &AlliancePlayerDataRaw::rank)
            .Field("lastAction", &AlliancePlayerDataRaw::lastAction)
            .Field("playerName", &AlliancePlayerDataRaw::playerName)
            .Field("joinedTs", &AlliancePlayerDataRaw::joinedTs)
            .Field("claimedAllianceLevels", &AlliancePlayerDataRaw::claimedAllianceLevels)
            .Field("requestCount", &AlliancePlayerDataRaw::requestCount);
    }

    int32_t rank = 0;
    /// Server time stamp of the member's last action.
    int64_t lastAction = 0;
    std::string playerName;
    int64_t joinedTs = 0;
    /// Alliance level to whether its rewards were claimed.
    std::map<int32_t, bool> claimedAllianceLevels;
    /// Join requests sent today.
    int32_t requestCount = 0;
};

}  // namespace Tarnwick::Core
