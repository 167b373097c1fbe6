#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// What the game's analytics keep on the device: the rewarded ads watched to their end, and whether joining an
/// alliance has been reported.
class LocalAnalyticsData : public Engine::Object {
public:
    static void Describe(Engine::Type<LocalAnalyticsData>& type) {
        type.Name("Kelvo::LocalAnalyticsData")
            .Field("adsWatched", &LocalAnalyticsData::adsWatched)
            .Field("wasInAlliance", &LocalAnalyticsData::wasInAlliance);
    }

    int32_t adsWatched = 0;
    bool wasInAlliance = false;
};

}  // namespace Kelvo
