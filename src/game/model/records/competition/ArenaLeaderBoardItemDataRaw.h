#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// A row of the arena board with its three scores; `updateTime` is the client's own.
class ArenaLeaderBoardItemDataRaw : public Engine::Object {
public:
    static void Describe(Engine::Type<ArenaLeaderBoardItemDataRaw>& type) {
        type.Name("Kelvo::ArenaLeaderBoardItemDataRaw")
            .IgnoreCase()
            .Field("position", &ArenaLeaderBoardItemDataRaw::position)
            .Field("i", &ArenaLeaderBoardItemDataRaw::icon)
            .Field("n", &ArenaLeaderBoardItemDataRaw::name)
            .Field("id", &ArenaLeaderBoardItemDataRaw::playerId)
            .Field("v", &ArenaLeaderBoardItemDataRaw::vipLevel)
            .Field("l", &ArenaLeaderBoardItemDataRaw::playerLevel)
            .Field("s", &ArenaLeaderBoardItemDataRaw::wave)
            .Field("s2", &ArenaLeaderBoardItemDataRaw::bossDamage)
            .Field("s3", &ArenaLeaderBoardItemDataRaw::finishSeconds);
    }

    int64_t position = 0;
    std::string icon;
    std::string name;
    std::string playerId;
    int32_t vipLevel = 0;
    int32_t playerLevel = 0;
    int32_t wave = 0;
    int64_t bossDamage = 0;
    /// Seconds needed.
    int64_t finishSeconds = 0;
    /// Set and compared by the client; never part of the JSON.
    int64_t updateTime = 0;
};
/// A row of the holiday arena board, with the members and keys of an arena row.
class HolidayArenaLeaderBoardItemDataRaw : public ArenaLeaderBoardItemDataRaw {
public:
    static void Describe(Engine::Type<HolidayArenaLeaderBoardItemDataRaw>& type) {
        type.Name("Kelvo::HolidayArenaLeaderBoardItemDataRaw").Base<ArenaLeaderBoardItemDataRaw>();
    }
};

}  // namespace Kelvo
