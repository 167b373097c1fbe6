#pragma once
#include "game/mission/abilities/AbilitySetups.h"
#include "game/mission/abilities/AbstractAbility.h"

namespace Engine {
class Container;
}  // namespace Engine

namespace Kelvo {

class AlienTargeting;
class AssaultDroneController;
class DroneController;
class GameCamera;
class KelvoPool;
class PlayerController;
class RocketDroneController;

/// Calls a flying gun to the player's side. The ability owns two drones, made once when it loads: a right one and
/// its mirror image on the left. A use sends the right drone in, or the left one when the right is out; with both
/// out, the one with less ammunition flies off and comes back refilled.
template <class TController>
class DroneAbilityOf : public AbstractAbility {
public:
    AbilityCategory category() const override { return AbilityCategory::Offensive; }
    void Init(Engine::Ref<AbilityReferenceHolder> referenceHolder, Engine::Ref<IAbilityItem> abilityItem,
              Engine::Ref<Hero> abilityOwner) override;
    void DoAbility() override;
    /// More than five living enemies about.
    bool CanBeUsedByAutoPlay() override;
    /// Sends the next drone, or exchanges the emptier one when both are out.
    void ReleaseDrone();

    const Engine::Ref<TController>& rightDrone() const { return m_DroneController; }
    const Engine::Ref<TController>& leftDrone() const { return m_DroneControllerLeft; }
    bool droneChange() const { return m_DroneChange; }
    float cadence() const { return m_Cadence; }
    float droneDamage() const { return m_Damage; }
    int32_t magazineSize() const { return m_MagazineSize; }

protected:
    Engine::Task<> LoadResourcesAsync() override;
    void ReleaseResources() override;
    /// Lets the drones go: their guns name the ability as their owner, which would keep both alive.
    void OnDestroy() override;
    /// Writes the ability's cadence, damage and magazine into the drone's weapon.
    virtual void SetupDrone(TController& drone) = 0;
    Engine::Ref<TController> MakeDrone(const Engine::GameObject& prefab, bool mirrored);
    void OnDroneLeft(DroneController* drone);

    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<GameCamera> m_Camera;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Ref<Engine::Container> m_DiContainer;
    Engine::Ref<TController> m_DroneController;
    Engine::Ref<TController> m_DroneControllerLeft;
    Engine::AssetReference m_DroneReference;
    float m_Cadence = 0.3f;
    int32_t m_MagazineSize = 0;
    bool m_DroneChange = false;
    float m_Damage = 0;
    Engine::Ref<AssaultDroneSetup> m_AbilitySetup;
    Engine::Ref<KelvoPool> m_Pool;

private:
    Engine::Task<> ReleaseWithDelay(Engine::Routine hands);
    bool m_Loaded = false;
};

/// Drones with bullet guns.
class AssaultDroneAbility : public DroneAbilityOf<AssaultDroneController> {
public:
    static void Describe(Engine::Type<AssaultDroneAbility>& type) {
        type.Name("Kelvo::AssaultDroneAbility").Base<AbstractAbility>();
    }

protected:
    void SetupDrone(AssaultDroneController& drone) override;
};

/// Drones with missile launchers.
class RocketDroneAbility : public DroneAbilityOf<RocketDroneController> {
public:
    static void Describe(Engine::Type<RocketDroneAbility>& type) {
        type.Name("Kelvo::RocketDroneAbility").Base<AbstractAbility>();
    }

protected:
    void SetupDrone(RocketDroneController& drone) override;
};

}  // namespace Kelvo
