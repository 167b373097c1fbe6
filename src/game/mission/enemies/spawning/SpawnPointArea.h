#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Kelvo {

/// Where on its spawn point's object enemies appear: along a line ahead of it, or on a disc around it.
class SpawnPointArea : public Engine::Component {
public:
    enum class Shape : int32_t { Linear = 0, Radial = 1 };
    static constexpr int m_DiskEdgeCount = 12;

    static void Describe(Engine::Type<SpawnPointArea>& type);

    /// A random place of the area; a disc is denser towards its centre.
    Engine::Vector3 GetSpawnPosition() const;

    Shape m_Shape = Shape::Radial;
    float m_Size = 1;
    float m_Radius = 1;
};

inline void Describe(Engine::EnumType<SpawnPointArea::Shape>& type) {
    KELVO_ENUM_VALUES(type, SpawnPointArea::Shape, Linear, Radial);
}

}  // namespace Kelvo
