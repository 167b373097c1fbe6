#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// The server's clock at the time of the reply, and the player's day change.
class ServerTimeData : public Engine::Object {
public:
    static void Describe(Engine::Type<ServerTimeData>& type) {
        type.Name("Kelvo::ServerTimeData")
            .IgnoreCase()
            .Field("timestamp", &ServerTimeData::timestamp)
            .Field("utcOffset", &ServerTimeData::utcOffset)
            .Field("install", &ServerTimeData::install)
            .Field("nextMidnight", &ServerTimeData::nextMidnight);
    }

    /// Server time of the reply, seconds since 1970-01-01 UTC.

    int64_t timestamp = 0;
    /// Offset of the player's local time from UTC, seconds.
    int32_t utcOffset = 0;
    int64_t install = 0;
    int64_t nextMidnight = 0;
};

}  // namespace Kelvo
