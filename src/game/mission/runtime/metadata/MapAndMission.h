#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Kelvo {

/// A mission of a map: the key under which its metadata and its cached assets are kept.
struct MapAndMission {
    std::string mapName;
    int32_t missionNumber = 0;

    bool operator==(const MapAndMission& other) const = default;

    /// The map name's hash times 397, mixed with the number; the number alone for a mission of no map.
    size_t Hash() const {
        if (mapName.empty()) return static_cast<size_t>(missionNumber);
        return (std::hash<std::string>{}(mapName) * 397) ^ static_cast<size_t>(missionNumber);
    }
};

}  // namespace Kelvo

template <>
struct std::hash<Kelvo::MapAndMission> {
    size_t operator()(const Kelvo::MapAndMission& key) const { return key.Hash(); }
};
