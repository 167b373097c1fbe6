#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// A row of the live-event and versus boards; `updateTime` is the client's own.
class LeaderboardItemDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<LeaderboardItemDataRaw>& type) {
        type.Name("Kelvo::LeaderboardItemDataRaw")
            .IgnoreCase()
            .Field("i", &LeaderboardItemDataRaw::icon)
            .Field("n", &LeaderboardItemDataRaw::name)
            .Field("id", &LeaderboardItemDataRaw::playerId)
            .Field("v", &LeaderboardItemDataRaw::vipLevel)
            .Field("l", &LeaderboardItemDataRaw::playerLevel)
            .Field("s", &LeaderboardItemDataRaw::score);
    }

    std::string icon;
    std::string name;
    std::string playerId;
    int32_t vipLevel = 0;
    int32_t playerLevel = 0;
    int32_t score = 0;
    /// Set and compared by the client; never part of the JSON.
    int64_t updateTime = 0;
};

}  // namespace Kelvo
