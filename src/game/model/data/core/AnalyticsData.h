#pragma once
#include "engine/core/Type.h"
#include "framework/server/data/DataAccessObject.h"
#include "game/model/records/core/AnalyticsDataRaw.h"

namespace Kelvo {

/// The data model of the player's record: counters the server keeps for analytics: purchases, best results, streaks.
class AnalyticsData : public Tarnwick::Core::DataAccessObject<AnalyticsData, AnalyticsDataRaw> {
public:
    static void Describe(Engine::Type<AnalyticsData>& type) { type.Name("Kelvo::AnalyticsData"); }
};

}  // namespace Kelvo
