#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Json.h"

namespace Kelvo::AnalyticsEventFormating {

/// Several values packed into one analytics parameter: a compact JSON array that holds one object with the
/// members in the order given.
std::string GetStructureFormat(const std::vector<std::pair<std::string, Engine::Json>>& pairs);

}  // namespace Kelvo::AnalyticsEventFormating
