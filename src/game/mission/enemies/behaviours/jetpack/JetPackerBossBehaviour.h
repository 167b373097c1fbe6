#pragma once
#include <vector>

#include "game/mission/enemies/behaviours/jetpack/JetPackerBehaviour.h"

namespace Kelvo {

class EnemyDestroyableBodyPart;

/// The boss's tuning beside the jet packer's: its guided missiles, how long it stays at a spot, and how much
/// slower a destroyed launcher fires.
class JetPackerBossBehaviourSetup : public JetPackerBehaviourSetup {
public:
    static void Describe(Engine::Type<JetPackerBossBehaviourSetup>& type);
    float projectileSpeed = 3;
    float minMoveTime = 5;
    float maxMoveTime = 10;
    float shootSlowDown = 2;
    float projectileHP = 1;
};

/// A jet packer with two missile launchers, each a destroyable part of its body. Once hovering it fires both,
/// then each launcher fires on its own clock while the boss moves between spots; a destroyed launcher fires more
/// slowly and a damaged one smokes. Its guided missiles curve out to either side and come down on the player. It
/// neither strafes nor lands.
class JetPackerBossBehaviour : public JetPackerBehaviour {
public:
    static void Describe(Engine::Type<JetPackerBossBehaviour>& type);
    JetPackerBossBehaviour() { m_Setup = Engine::New<JetPackerBossBehaviourSetup>(); }

    void Initialize(Engine::Ref<Zombie> zombie, Engine::Ref<ZombieAnimator> animator,
                    Engine::Ref<ZombieSkin> skin) override;
    void OnDamaged(const DamageInfo& damage) override;
    const std::vector<Engine::Ref<EnemyDestroyableBodyPart>>& launcherParts() const { return m_LauncherParts; }
    JetPackerBossBehaviourSetup& bossSetup();
    /// The launcher's guided missile; none when the pool gives none or the launcher has no spawn point.
    void ShootMissile(int launcher);

protected:
    Engine::Task<> FlyAndAttackRoutine() override;

private:
    Engine::Task<> ShootingFrom(int launcher);
    float ReloadTime(int launcher);
    /// Gives each launcher the armour's sparks in the body's damage effects.
    void SparkOnLaunchers(Zombie& zombie) const;
    bool CanFire() const;

    std::vector<Engine::Ref<EnemyDestroyableBodyPart>> m_LauncherParts;
};

}  // namespace Kelvo
