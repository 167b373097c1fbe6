#pragma once
#include <string>

namespace Engine {

/// A region of the realtime service and the round trip measured to it.
struct RegionPing {
    std::string region;
    int ping = 0;
    bool operator==(const RegionPing&) const = default;
};

}  // namespace Engine
