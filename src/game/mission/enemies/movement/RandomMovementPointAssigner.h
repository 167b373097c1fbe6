#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/DataAsset.h"

namespace Kelvo {

class ZombieBehaviour;

/// Hands out places in an area that stay at least a metre from the places other enemies have claimed; every
/// behaviour that refers to the asset shares its claims.
class RandomMovementPointAssigner : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<RandomMovementPointAssigner>& type) {
        type.Name("Kelvo::RandomMovementPointAssigner").Base<Engine::DataAsset>();
    }
    static constexpr int c_Attempts = 200;

    /// A place in the rectangle `size.x` to each side of the middle and `size.z` along the direction; after
    /// the attempts run out, the next draw however near it lies.
    Engine::Vector3 GetPoint(Engine::Vector3 middle, Engine::Vector3 dir, Engine::Vector3 left,
                             Engine::Vector3 size) const;
    /// Claims the place for the behaviour, in place of its earlier one; false when a claim lies nearer than a
    /// metre.
    bool RegisterPoint(const ZombieBehaviour& zombieBehaviour, Engine::Vector3 point);
    void Free(const ZombieBehaviour& beh);
    int claims() const { return static_cast<int>(m_Points.size()); }

private:
    bool IsClear(Engine::Vector3 point) const;

    struct Claim {
        const ZombieBehaviour* behaviour;
        Engine::Vector3 point;
    };
    std::vector<Claim> m_Points;
};

}  // namespace Kelvo
