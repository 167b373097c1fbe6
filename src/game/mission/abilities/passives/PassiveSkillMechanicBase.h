#pragma once
#include <vector>

#include "game/mission/abilities/passives/IPassiveSkillMechanic.h"
#include "game/mission/player/IIngameHero.h"

namespace Kelvo {

class BulletWeaponBase;
class DestroyableObject;
class MissionSetting;
class IHeroFilter;
class KelvoGameManager;
class PlayerController;
class WeaponFireSetupBullet;

/// What most passive-skill mechanics share: the running mission, the player, and the choice of the team members
/// whom a skill benefits.
class PassiveSkillMechanicBase : public IPassiveSkillMechanic {
public:
    static void Describe(Engine::Type<PassiveSkillMechanicBase>& type) {
        type.Name("Kelvo::PassiveSkillMechanicBase").Base<IPassiveSkillMechanic>();
    }
    void Construct(Engine::Ref<KelvoGameManager> gameManager, Engine::Ref<PlayerController> playerController);

    /// The player first, then each wingman whose controller is enabled.
    std::vector<Engine::Ref<IIngameHero>> GetAllTeamMembers() const;
    /// The team members that pass every filter in turn; no filters keep the whole team.
    std::vector<Engine::Ref<IIngameHero>> FilterTeamMembers(const std::vector<Engine::Ref<IHeroFilter>>& filters) const;

    static const std::vector<Engine::Ref<IHeroFilter>>& FiltersOf(
        const Engine::Ref<PassiveSkillDefinition>& definition);
    /// The object the enemies attack: the player's body in a mission of his own, or what he defends.
    static Engine::Ref<DestroyableObject> AttackedObjectOf(const Engine::Ref<MissionSetting>& setting);
    const std::vector<Engine::Ref<IIngameHero>>& benefitingHeroes() const { return m_BenefitingHeroes; }

protected:
    /// The bullet values of a member's gun; none for a member without a gun.
    static Engine::Ref<WeaponFireSetupBullet> BulletSetupOf(const Engine::Ref<IIngameHero>& member);
    /// Adds the amount to each benefiting gun's bullet damage.
    void AddBulletDamage(float amount) const;
    /// Whether a hit was dealt by one of the benefiting members, or by an ability of one of them.
    bool IsFromBenefitingHero(const struct DamageInfo& hit) const;

    Engine::Ref<KelvoGameManager> m_GameManager;
    Engine::Ref<PlayerController> m_PlayerController;
    std::vector<Engine::Ref<IIngameHero>> m_BenefitingHeroes;
};

}  // namespace Kelvo
