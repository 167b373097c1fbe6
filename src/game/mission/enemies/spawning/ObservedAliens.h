#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/mission/enemies/Zombie.h"

namespace Kelvo {

/// The living enemies a spawn point watches until each dies; the point hears of every death.
class ObservedAliens {
public:
    explicit ObservedAliens(std::function<void(const Engine::Ref<Zombie>&)> died) : m_Died(std::move(died)) {}
    ObservedAliens(const ObservedAliens&) = delete;
    ObservedAliens& operator=(const ObservedAliens&) = delete;
    ~ObservedAliens() { StopObservingAllAliens(); }

    void ObserveAlienUntilDeath(const Engine::Ref<Zombie>& zombie);
    void StopObservingAllAliens();
    const std::vector<Engine::Ref<Zombie>>& aliens() const { return m_Aliens; }
    /// The summed health of the watched enemies.
    float actualHP() const;

private:
    void OnKilled(const Engine::Ref<IKillableEntity>& entity, const std::optional<DamageInfo>& damage);

    std::function<void(const Engine::Ref<Zombie>&)> m_Died;
    std::vector<Engine::Ref<Zombie>> m_Aliens;
};

}  // namespace Kelvo
