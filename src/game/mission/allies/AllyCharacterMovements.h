#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "game/mission/allies/AllyCharacterMovement.h"
#include "game/mission/paths/PathLocation.h"

namespace Engine {
class BoxCollider;
}

namespace Kelvo {

class WayPointPath;

/// Walks the mission's waypoints, held by a blocking checkpoint at its place and by enemies that come close.
class AllyCharacterMovementPath : public AllyCharacterMovement, public IPathBasedMover {
public:
    static void Describe(Engine::Type<AllyCharacterMovementPath>& type);

    bool isStopped() const override;
    void Init(Engine::Ref<AllyCharacter> character) override;
    Engine::Event<>& EndReached() override { return m_EndReached; }
    PathLocation pathLocation() const override;
    bool endReached() const override;
    int currentIndex() const { return m_CurrentIndex; }
    void path(Engine::Ref<WayPointPath> path) { m_Path = std::move(path); }

protected:
    Engine::Task<> Movement() override;

private:
    bool HeldBack() const;
    Engine::Ref<WayPointPath> m_Path;
    int m_CurrentIndex = 0;
};

/// Walks to the target it is given, and on after it as it moves.
class AllyCharacterMovementFollow : public AllyCharacterMovement {
public:
    static void Describe(Engine::Type<AllyCharacterMovementFollow>& type);
    bool isStopped() const override { return m_Leader && m_Leader->isStopped(); }
    void SetTarget(Engine::Vector3 position) { m_Target = position; }
    const std::optional<Engine::Vector3>& target() const { return m_Target; }

protected:
    Engine::Task<> Movement() override;

private:
    std::optional<Engine::Vector3> m_Target;
};

/// Wanders to random points of an area, resting a little at each.
class AllyCharacterMovementRandom : public AllyCharacterMovement {
public:
    static void Describe(Engine::Type<AllyCharacterMovementRandom>& type);
    bool isStopped() const override { return false; }

    Engine::Ref<Engine::BoxCollider> movementArea;

protected:
    Engine::Task<> Movement() override;
};

/// Stands where it was put.
class AllyCharacterMovementStatic : public AllyCharacterMovement {
public:
    static void Describe(Engine::Type<AllyCharacterMovementStatic>& type);
    bool isStopped() const override { return false; }

protected:
    Engine::Task<> Movement() override { co_return; }
};

}  // namespace Kelvo
