#pragma once
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class NavMeshSurface;
}  // namespace Engine

namespace Kelvo {

enum class BakingMode : int32_t { Obstacles = 0, Enviroment = 1, Flying = 2 };
inline void Describe(Engine::EnumType<BakingMode>& type) {
    KELVO_ENUM_VALUES(type, BakingMode, Obstacles, Enviroment, Flying);
}

/// Prepares its scene for the bake of the navigation surface beside it, and puts it back afterwards: a mesh of the
/// obstacles alone, a walking mesh on which climbable obstacles are no floor, or a flying mesh laid over a raised
/// copy of the ground. Put it before the surface, so that it hears the surface's bake.
class NavMeshBaker : public Engine::Component {
public:
    static void Describe(Engine::Type<NavMeshBaker>& type);

    /// How far the flying mesh lies above the ground.
    static constexpr float kFlyingLift = 2.9f;
    static constexpr float kFlyingAgentHeight = 4;

    void PreBake();
    void Afterbake();

    BakingMode bakingMode = BakingMode::Enviroment;
    Engine::Ref<Engine::GameObject> navmeshHelpers;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnBefore(Engine::NavMeshSurface& surface);
    void OnAfter(Engine::NavMeshSurface& surface);
    void HideWalkableObstacles();
    void RestoreWalkableObstacles();
    void PrepareFlyingGround(Engine::NavMeshSurface& surface);
    bool IsMine(const Engine::NavMeshSurface& surface) const;

    int m_Area = 3;
    Engine::Ref<Engine::GameObject> m_Ground;
};

}  // namespace Kelvo
