#pragma once
#include <vector>

#include "game/mission/hud/indicators/IndicatorsGuiBase.h"

namespace Engine {
class Canvas;
}

namespace Kelvo {

class AlienIndicatorGuiRecord;
class KelvoPool;
class WeaponBase;
class Zombie;
class ZombieSpawner;

/// The arrow at the HUD's edge that points at the most dangerous alien the player cannot see: the one nearest the
/// place it will attack from. While another alien is in sight, only an alien close to that place is marked.
class AlienIndicatorsGui : public IndicatorsGuiBase {
public:
    static void Describe(Engine::Type<AlienIndicatorsGui>& type);
    void Construct(Engine::Ref<KelvoPool> pool, Engine::Ref<ZombieSpawner> zombieSpawner);

    const std::vector<Engine::Ref<AlienIndicatorGuiRecord>>& indicators() const { return m_Indicators; }
    /// The marker's scale for a squared distance from the alien to its attack point.
    float GetIndicatorScale(float distanceSquare) const;
    void Draw() override;

private:
    void Start() override;
    void OnDestroy() override;
    void TrackWeapon();
    void OnFired(WeaponBase* weapon, Engine::Vector3 direction);
    /// The alien to mark, if any; `someSkipped` tells whether an alien was left out.
    Engine::Ref<Zombie> PickAlien(float& bestDistance, bool& someSkipped) const;
    bool Skipped(const Zombie& alien) const;
    Engine::Ref<AlienIndicatorGuiRecord> CreateIndicator();
    void KeepIndicators(size_t count);

    Engine::Ref<Engine::Canvas> m_Canvas;
    float m_LowDangerIconScale = 0.8f;
    float m_HighDangerIconScale = 1.25f;
    float m_LowDangerZoneRadius = 20;
    float m_HighDangerZoneRadius = 15;
    float m_TargetZoneRadius = 4;
    Engine::Weak<KelvoPool> m_Pool;
    Engine::Ref<ZombieSpawner> m_ZombieSpawner;
    std::vector<Engine::Ref<AlienIndicatorGuiRecord>> m_Indicators;
    Engine::Ref<WeaponBase> m_Weapon;
    float m_TargetZoneRadiusSquare = 0;
    float m_LowDangerZoneRadiusSquare = 0;
    float m_HighDangerZoneRadiusSquare = 0;
    float m_LastShotTime = 0;
};

}  // namespace Kelvo
