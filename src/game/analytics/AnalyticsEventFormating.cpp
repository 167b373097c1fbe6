#include "game/analytics/AnalyticsEventFormating.h"

namespace Kelvo::AnalyticsEventFormating {

std::string GetStructureFormat(const std::vector<std::pair<std::string, Engine::Json>>& pairs) {
    Engine::Json members = Engine::Json::Object();
    for (const auto& [name, value] : pairs) members[name] = value;
    Engine::Json structure = Engine::Json::Array();
    structure.Add(std::move(members));
    return structure.Dump();
}

}  // namespace Kelvo::AnalyticsEventFormating
