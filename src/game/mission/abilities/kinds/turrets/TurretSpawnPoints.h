#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"
#include "game/mission/enemies/IGameEntity.h"

namespace Kelvo {

/// A place for a turret beside where it is put down, and the turret standing on it now.
class TurretPoint : public Engine::Object {
public:
    static void Describe(Engine::Type<TurretPoint>& type) {
        type.Name("Kelvo::TurretPoint").Field("offset", &TurretPoint::m_Offset);
    }
    const Engine::Vector3& offset() const { return m_Offset; }
    /// None while the place is free. Only watched: a turret that goes away frees it.
    Engine::Ref<IGameEntity> occupiedBy() const { return m_OccupiedBy.Lock(); }
    void occupiedBy(const Engine::Ref<IGameEntity>& entity) { m_OccupiedBy = entity; }
    bool isFree() const { return !occupiedBy(); }

private:
    Engine::Vector3 m_Offset{0};
    Engine::Weak<IGameEntity> m_OccupiedBy;
};

/// The places turrets take in turn: on the ground, and on a vehicle beside the player. The asset is shared by
/// every use of the ability, so a turret's place stays taken for the others until it leaves.
class TurretSpawnPoints : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<TurretSpawnPoints>& type) {
        type.Name("Kelvo::TurretSpawnPoints")
            .Base<Engine::DataAsset>()
            .Owned("points", &TurretSpawnPoints::points)
            .Owned("vehiclePoints", &TurretSpawnPoints::vehiclePoints);
    }
    /// Frees every place, for a mission that starts anew.
    void FreeAll() {
        for (const auto& point : points)
            if (point) point->occupiedBy({});
        for (const auto& point : vehiclePoints)
            if (point) point->occupiedBy({});
    }

    std::vector<Engine::Ref<TurretPoint>> points;
    std::vector<Engine::Ref<TurretPoint>> vehiclePoints;
};

}  // namespace Kelvo
