#pragma once
#include <cstdint>
#include <string>

namespace Kelvo {

/// The progress of a task or an objective under way, as the tasks screen writes it on its bars: the count reached
/// in azure, then " / " and the count to reach.
std::string TaskCountText(int64_t current, int64_t target);

}  // namespace Kelvo
