/*
 * Matches the kind text against "reachLevel", the one kind handled, and passes the new objective
 * the factory's two services and the tier's value.
 */
#include "game/liveops/growthfunds/GrowthFundFactory.h"

#include "engine/core/Log.h"
#include "game/liveops/growthfunds/GrowthFundObjectiveTeamLevel.h"

namespace Kelvo {

Engine::Ref<IGrowthFundObjective> GrowthFundFactory::Create(const std::string& kind, int32_t value) const {
    if (kind == "reachLevel") return Engine::New<GrowthFundObjectiveTeamLevel>(playerDetail, localization, value);
    Engine::Log::Error("Can not create {} objective for growth fund", kind);
    return {};
}

}  // namespace Kelvo
