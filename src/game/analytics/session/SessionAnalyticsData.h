#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// What the analytics session keeps on the device: when the game first saw a player on it.
class SessionAnalyticsData : public Engine::Object {
public:
    static void Describe(Engine::Type<SessionAnalyticsData>& type) {
        type.Name("Kelvo::SessionAnalyticsData").Field("installTimestamp", &SessionAnalyticsData::installTimestamp);
    }

    /// Milliseconds since 1970 (UTC); 0, the initial time stamp, until the first player data.
    int64_t installTimestamp = 0;
};

}  // namespace Kelvo
