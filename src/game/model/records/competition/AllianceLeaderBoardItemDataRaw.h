#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// A row of the alliance-event and power-fight boards; `updateTime` is the client's own.
class AllianceLeaderBoardItemDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<AllianceLeaderBoardItemDataRaw>& type) {
        type.Name("Kelvo::AllianceLeaderBoardItemDataRaw")
            .IgnoreCase()
            .Field("e", &AllianceLeaderBoardItemDataRaw::emblem)
            .Field("c", &AllianceLeaderBoardItemDataRaw::country)
            .Field("n", &AllianceLeaderBoardItemDataRaw::name)
            .Field("t", &AllianceLeaderBoardItemDataRaw::tag)
            .Field("id", &AllianceLeaderBoardItemDataRaw::allianceId)
            .Field("s", &AllianceLeaderBoardItemDataRaw::score);
    }

    int32_t emblem = 0;
    std::string country;
    std::string name;
    std::string tag;
    std::string allianceId;
    int32_t score = 0;
    /// Set and compared by the client; never part of the JSON.
    int64_t updateTime = 0;
};

}  // namespace Kelvo
