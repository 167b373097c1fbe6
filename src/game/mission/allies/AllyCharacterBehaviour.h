#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/mission/allies/IAllyCharacterBehaviour.h"

namespace Tarnwick::Core {
class ConfigurationsModule;
}

namespace Kelvo {

class AlienTargeting;
class DestroyableObject;
class IMission;
class MissionManager;
class NpcConfigRow;
class ShootingStrategies;
class ShootingStrategy;
class SimpleBulletWeapon;
class ZombieSpawner;

/// The soldier's gun: it looks for a visible enemy in a cone before it (all round when it stands), turns its upper
/// body to it, and fires on the shot clip's frame with the tuning of the "assault" row. A squad's soldiers split
/// the row's damage between them.
class AllyCharacterBehaviour : public Engine::Component, public IAllyCharacterBehaviour {
public:
    static constexpr float kRetargetAfter = 3;

    static void Describe(Engine::Type<AllyCharacterBehaviour>& type);
    void Construct(Engine::Optional<Engine::Ref<ZombieSpawner>> spawner,
                   Engine::Optional<Engine::Ref<MissionManager>> missionManager,
                   Engine::Optional<Engine::Ref<Tarnwick::Core::ConfigurationsModule>> configurations);

    void Init(Engine::Ref<AllyCharacter> allyCharacter) override;
    void SetSquadSize(int squadSize) override;
    void Stop() override { StopAllRoutines(); }
    void RestartBehaviour() override;
    void FindTarget(float angle);
    /// The cone the target must stay in: all round standing, wider while its movement is held.
    float SearchAngle() const;

    const Engine::Ref<SimpleBulletWeapon>& weapon() const { return m_Weapon; }
    void weapon(Engine::Ref<SimpleBulletWeapon> gun) { m_Weapon = std::move(gun); }
    const Engine::Ref<DestroyableObject>& aimed() const { return m_Aimed; }
    void mission(Engine::Ref<IMission> mission) { m_Mission = std::move(mission); }
    void config(Engine::Ref<NpcConfigRow> row) { m_Config = std::move(row); }
    float bulletDamage() const;

private:
    void Awake() override;
    void InitWeapon();
    void ApplySquadDamage();
    Engine::Task<> Shooting();
    bool KeepsTarget(float searchAngle) const;
    Engine::Vector3 ShotOrigin() const;

    Engine::Ref<SimpleBulletWeapon> m_Weapon;
    Engine::Ref<AlienTargeting> m_AlienTargeting;
    Engine::Ref<ZombieSpawner> m_Spawner;
    Engine::Ref<ShootingStrategies> m_ShootingStrategies;
    Engine::Ref<ShootingStrategy> m_ShootingStrategy;
    Engine::Ref<DestroyableObject> m_Aimed;
    Engine::Vector3 m_LastTargetPosition{0};
    Engine::Ref<AllyCharacter> m_AllyCharacter;
    Engine::Ref<IMission> m_Mission;
    Engine::Ref<MissionManager> m_MissionManager;
    Engine::Ref<Tarnwick::Core::ConfigurationsModule> m_Configurations;
    Engine::Ref<NpcConfigRow> m_Config;
    float m_RetargetTime = 0;
    int m_SquadSize = 0;
};

}  // namespace Kelvo
