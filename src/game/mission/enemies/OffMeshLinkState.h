#pragma once
#include <cstdint>

#include "engine/core/Type.h"

namespace Kelvo {

/// How an enemy crosses the navigation link it is on: climbing, dropping, walking straight or vaulting a fence.
enum class OffMeshLinkState : int32_t { None = 0, Up = 1, Down = 2, Center = 3, FenceUp = 4, FenceDown = 5 };
inline void Describe(Engine::EnumType<OffMeshLinkState>& type) {
    KELVO_ENUM_VALUES(type, OffMeshLinkState, None, Up, Down, Center, FenceUp, FenceDown);
}

}  // namespace Kelvo
