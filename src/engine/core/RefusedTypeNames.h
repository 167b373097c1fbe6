#pragma once
#include <string>
#include <vector>

namespace Engine {

/// The full names that a second class tried to register under; the first class keeps each. Content creates classes
/// by name, so the content check reports these.
std::vector<std::string> RefusedTypeNames();

}  // namespace Engine
