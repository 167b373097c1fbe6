/*
 * Gives passive-skill mechanics their common tools: choosing the team members a skill benefits,
 * reaching their guns, and telling whether a hit came from one of them. A mechanic stores the
 * result of FilterTeamMembers in m_BenefitingHeroes, and AddBulletDamage and IsFromBenefitingHero
 * then work on that list. Construct has to come first, because without a player the team is empty
 * and so is the choice.
 */
#include "game/mission/abilities/passives/PassiveSkillMechanicBase.h"

#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/IGameEntity.h"
#include "game/mission/player/PlayerController.h"
#include "game/mission/player/wingmen/WingmenController.h"
#include "game/mission/runtime/MissionSetting.h"
#include "game/mission/weapons/BulletWeaponBase.h"
#include "game/model/filters/IHeroFilter.h"
#include "game/model/heroes/Hero.h"
#include "game/model/passives/PassiveSkillDefinition.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(PassiveSkillMechanicBase);

void PassiveSkillMechanicBase::Construct(Engine::Ref<KelvoGameManager> gameManager,
                                         Engine::Ref<PlayerController> playerController) {
    m_GameManager = std::move(gameManager);
    m_PlayerController = std::move(playerController);
}

// The list shows the team at the moment of the call; a wingman enabled afterwards is not in a list
// taken earlier.
std::vector<Engine::Ref<IIngameHero>> PassiveSkillMechanicBase::GetAllTeamMembers() const {
    std::vector<Engine::Ref<IIngameHero>> members;
    if (!m_PlayerController) return members;
    members.push_back(m_PlayerController.As<IIngameHero>());
    for (const auto& wingman : {m_PlayerController->wingmen1(), m_PlayerController->wingmen2()})
        if (wingman && wingman->enabled()) members.push_back(wingman.As<IIngameHero>());
    return members;
}

std::vector<Engine::Ref<IIngameHero>> PassiveSkillMechanicBase::FilterTeamMembers(
    const std::vector<Engine::Ref<IHeroFilter>>& filters) const {
    std::vector<Engine::Ref<IIngameHero>> members = GetAllTeamMembers();
    // Without filters the whole team is returned, including members that have no hero record. With
    // filters those members are removed first, because the lambda below dereferences the record.
    if (filters.empty()) return members;
    // A filter judges hero records; a member the mission gave no hero cannot pass one.
    std::erase_if(members, [](const Engine::Ref<IIngameHero>& member) { return !member->hero(); });
    return ApplyHeroFilters(filters, std::move(members),
                            [](const Engine::Ref<IIngameHero>& member) -> const Hero& { return *member->hero(); });
}

Engine::Ref<WeaponFireSetupBullet> PassiveSkillMechanicBase::BulletSetupOf(const Engine::Ref<IIngameHero>& member) {
    Engine::Ref<BulletWeaponBase> weapon = member ? member->weapon() : Engine::Ref<BulletWeaponBase>();
    return weapon ? weapon->bulletSetup() : Engine::Ref<WeaponFireSetupBullet>();
}

// Works directly on the guns' values and remembers nothing, so the caller has to undo it with the
// opposite amount: 5 and then -5 brings 20 back to 20, while two calls with 5 make it 30.
void PassiveSkillMechanicBase::AddBulletDamage(float amount) const {
    for (const auto& member : m_BenefitingHeroes)
        if (auto setup = BulletSetupOf(member)) setup->bulletDamage += amount;
}

const std::vector<Engine::Ref<IHeroFilter>>& PassiveSkillMechanicBase::FiltersOf(
    const Engine::Ref<PassiveSkillDefinition>& definition) {
    // The empty list is static because the method returns a reference, which has to outlive the
    // call. The other list belongs to the definition and is valid only as long as that is.
    static const std::vector<Engine::Ref<IHeroFilter>> none;
    return definition ? definition->targetFilters : none;
}

Engine::Ref<DestroyableObject> PassiveSkillMechanicBase::AttackedObjectOf(const Engine::Ref<MissionSetting>& setting) {
    if (!setting || !setting->attackTarget()) return {};
    const Engine::Ref<DestroyableObject>& target = setting->attackTarget();
    // The owner's body is preferred over the target itself, so a target that is one part of an
    // entity leads to the object that stands for the whole. A target without an owner, or whose
    // owner has no body, is returned as it is.
    if (const auto& owner = target->owner())
        if (auto body = owner->destroyableObject()) return body;
    return target;
}

bool PassiveSkillMechanicBase::IsFromBenefitingHero(const DamageInfo& hit) const {
    Engine::Ref<IIngameHero> source;
    if (!hit.IsFrom<IIngameHero>(source)) return false;
    // Members are compared by identity, so the hit must come from the very object that was chosen.
    // With no benefiting members no hit qualifies.
    for (const auto& member : m_BenefitingHeroes)
        if (member.get() == source.get()) return true;
    return false;
}

}  // namespace Kelvo
