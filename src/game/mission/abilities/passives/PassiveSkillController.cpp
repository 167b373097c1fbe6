/*
 * Builds the passive-skill effects of a mission's leader and wingmen and holds them until they are
 * undone. LoadPassiveSkills picks the heroes whose skill counts, LoadSkill checks the conditions
 * of the skill's definition, and MakeMechanic turns the definition's mechanic id and the numbers
 * of the hero's level into an object. That object is injected, then activated, then kept in
 * m_ActiveSkills. UnloadPassiveSkills empties the list and deactivates what was in it, and
 * OnDestroy calls it as well. A missing number table travels as an exception from MakeMechanic up
 * to the loop over the heroes, which logs it and goes on.
 */
#include "game/mission/abilities/passives/PassiveSkillController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/inject/Container.h"
#include "engine/scene/DefinitionAssets.h"
#include "engine/scene/Scene.h"
#include "framework/config/ConfigurationsModule.h"
#include "game/mission/abilities/passives/StatSkillMechanics.h"
#include "game/mission/abilities/passives/TriggeredSkillMechanics.h"
#include "game/mission/runtime/Map.h"
#include "game/model/heroes/Hero.h"
#include "game/model/passives/PassiveSkill.h"
#include "game/model/passives/PassiveSkillDefinition.h"
#include "game/model/tables/items/SkillBase1Config.h"
#include "game/model/tables/items/SkillBase2Config.h"
#include "game/modes/missions/IMission.h"
#include "game/start/missionrun/KelvoGameManager.h"

namespace Kelvo {

KELVO_REGISTER(PassiveSkillController);

namespace {

// The search resumes where the last match was cut out, so matches that stand back to back both go:
// "AimConfigConfig2" becomes "AimConfig2" and then "Aim2".
std::string WithoutConfig(std::string id) {
    for (size_t at = id.find("Config"); at != std::string::npos; at = id.find("Config", at)) id.erase(at, 6);
    return id;
}

/// The row of the hero's bought level in the skill's table of that kind; none without such a table.
template <class Table>
auto RowOf(Tarnwick::Core::ConfigurationsModule* configurations, const Hero& hero) ->
    typename decltype(Table::rows)::value_type {
    if (!configurations) return {};
    Engine::Ref<Table> table = configurations->GetConfig<Table>(hero.passiveSkillId());
    // A missing table and an empty one both give an empty row, which Required turns into an
    // exception. The check for rows must also come before the clamp, whose upper bound would be -1
    // for an empty table.
    if (!table || table->rows.empty()) return {};
    const int last = static_cast<int>(table->rows.size()) - 1;
    // The bought index is forced into the table: with five rows an index of 7 reads row 4, and an
    // index of -1 reads row 0.
    return table->rows[static_cast<size_t>(std::clamp(hero.passiveSkillBoughtIndex(), 0, last))];
}

// Turns an absent row into an exception that names the skill, so MakeMechanic needs no check of
// its own. The result refers into the object held by the caller's Ref, so it must be used or
// copied while that Ref lives.
template <class Row>
const Row& Required(const Engine::Ref<Row>& row, const Hero& hero) {
    if (!row) throw std::runtime_error("the passive skill " + hero.passiveSkillId() + " has no table of its kind");
    return *row;
}

// Rounds down before the conversion, so 3.9 becomes 3 and -0.5 becomes -1, where a bare cast would
// give 0.
int32_t Floor(float value) { return static_cast<int32_t>(std::floor(value)); }

}  // namespace

// Has to run before LoadPassiveSkills. Without a game manager nothing is loaded, and without
// configurations each mechanic that needs numbers ends in the exception from Required.
void PassiveSkillController::Construct(Engine::Ref<KelvoGameManager> gameManager,
                                       Engine::Ref<Tarnwick::Core::ConfigurationsModule> configurations) {
    m_GameManager = std::move(gameManager);
    m_Configurations = std::move(configurations);
}

Engine::Ref<PassiveSkillDefinition> PassiveSkillController::GetSkillDefinition(const std::string& skillId) {
    return Engine::DefinitionAssets::Load<PassiveSkillDefinition>(PassiveSkillDefinition::folder +
                                                                  WithoutConfig(skillId));
}

void PassiveSkillController::LoadPassiveSkills() {
    const Engine::Ref<IMission> mission = m_GameManager ? m_GameManager->mission() : nullptr;
    if (!mission) return;
    // The list is complete before the first skill is judged, because IsActive compares a hero's
    // skill with those of the whole team. Its order, leader first, is also the order in which
    // mechanics are activated and later deactivated.
    std::vector<Engine::Ref<Hero>> heroes;
    for (const Engine::Ref<Hero>& hero : {mission->leader(), mission->wingMan1(), mission->wingMan2()})
        if (hero) heroes.push_back(hero);
    for (const Engine::Ref<Hero>& hero : heroes) {
        if (hero->isPassiveSkillLocked() || !hero->hasPassiveSkill() || !hero->passiveSkill().IsActive(heroes))
            continue;
        // One hero's broken skill must not cost the team the others, nor the mission its start.
        try {
            LoadSkill(hero);
        } catch (const std::exception& error) {
            Engine::Log::Exception(error, "loading the passive skill " + hero->passiveSkillId());
        }
    }
}

// Expects a game manager with a mission, which LoadPassiveSkills has already checked. An unmet
// condition or a definition without a mechanic ends the load silently, while a missing definition
// is logged.
void PassiveSkillController::LoadSkill(const Engine::Ref<Hero>& hero) {
    Engine::Ref<PassiveSkillDefinition> definition = GetSkillDefinition(hero->passiveSkillId());
    if (!definition) {
        Engine::Log::Error("Skill definition was not found for skill id {}", hero->passiveSkillId());
        return;
    }
    const Engine::Ref<IMission>& mission = m_GameManager->mission();
    const MissionTeam team{mission->leader(), mission->wingMan1(), mission->wingMan2()};
    // Every condition present has to hold, and the first that fails leaves the hero without a
    // mechanic. Empty entries are skipped, and a definition without conditions passes.
    for (const auto& condition : definition->conditions)
        if (condition && !condition->SatisfiesCondition(hero->passiveSkill(), team)) return;
    Engine::Ref<IPassiveSkillMechanic> mechanic = MakeMechanic(*hero, *definition);
    if (!mechanic) return;
    // The map's container is preferred, and the scene's serves when there is no map or the map has
    // none. Injection must come before Activate, since mechanics reach the player and the mission
    // through what Construct gave them.
    Engine::Ref<Map> map = m_GameManager->map();
    Engine::Ref<Engine::Container> container = map ? map->diContainer() : nullptr;
    if (!container && gameObject().scene()) container = gameObject().scene()->container();
    if (container) container->Inject(*mechanic);
    mechanic->Activate(definition);
    // Added only once Activate has returned, so a mechanic whose activation threw is not in the
    // list that is deactivated later.
    m_ActiveSkills.push_back(mechanic);
}

Engine::Ref<IPassiveSkillMechanic> PassiveSkillController::MakeMechanic(const Hero& hero,
                                                                        const PassiveSkillDefinition& definition) {
    using Id = PassiveSkillMechanicId;
    auto* configurations = m_Configurations.get();
    // The numbers are read only when a case calls for them, so a skill whose mechanic is None
    // needs no table. Both lambdas return by value: the Ref from RowOf is gone when they return,
    // and a reference into its row could dangle.
    const auto one = [&] { return Required(RowOf<SkillBase1Config>(configurations, hero), hero).skillValue(); };
    const auto two = [&] { return Required(RowOf<SkillBase2Config>(configurations, hero), hero); };
    switch (definition.mechanic) {
        case Id::None:
            return {};
        case Id::CriticalBonus:
            return Engine::New<CriticalBonusSkillMechanic>(one());
        case Id::SlowdownEnemies:
            return Engine::New<SlowdownEnemiesSkillMechanic>(one());
        case Id::FirstHitDamageBonus:
            return Engine::New<FirstHitDamageBonusSkillMechanic>(one());
        case Id::StunningBullets: {
            const auto& row = two();
            return Engine::New<StunningBulletsSkillMechanic>(Floor(row.skillValue1()), row.skillValue2());
        }
        case Id::ReduceAbilityRechargeTime:
            return Engine::New<ReduceAbilityRechargeTimeSkillMechanic>(one());
        // The second number is passed first here, unlike in the other mechanics that take two.
        case Id::FastShootIfEnemiesAreNear: {
            const auto& row = two();
            return Engine::New<FastShootIfEnemiesAreNearSkillMechanic>(row.skillValue2(), row.skillValue1());
        }
        case Id::ReflectDamage:
            return Engine::New<ReflectDamageSkillMechanic>(one());
        case Id::HighDamageAgainstLowHealth: {
            const auto& row = two();
            return Engine::New<HighDamageAgainstLowHealthSkillMechanic>(row.skillValue1(), row.skillValue2());
        }
        case Id::BonusDamageAfterHeadshots: {
            const auto& row = two();
            return Engine::New<BonusDamageAfterHeadshotsSkillMechanic>(row.skillValue1(), Floor(row.skillValue2()));
        }
        case Id::AccuracyIncrease:
            return Engine::New<AccuracyIncreaseSkillMechanic>(one());
        case Id::EasierPerfectReload:
            return Engine::New<EasierPerfectReloadSkillMechanic>(one());
        case Id::BonusCritDamage:
            return Engine::New<BonusCritDamageSkillMechanic>(one());
        case Id::BonusDamageIfHealthIsLow: {
            const auto& row = two();
            return Engine::New<BonusDamageIfHealthIsLowSkillMechanic>(row.skillValue1(), row.skillValue2());
        }
        case Id::ReduceEnemyHealths:
            return Engine::New<ReduceEnemyHealthsSkillMechanic>(one());
        case Id::IncreaseHealth:
            return Engine::New<IncreaseHealthSkillMechanic>(one());
        case Id::PerfectReloadBonusDamage: {
            const auto& row = two();
            return Engine::New<PerfectReloadBonusDamageSkillMechanic>(row.skillValue1(), row.skillValue2());
        }
        case Id::SlowdownProjectiles:
            return Engine::New<SlowdownProjectilesSkillMechanic>(one());
    }
    // Reached by a mechanic value that no case names; LoadSkill then treats the skill as it does
    // None.
    return {};
}

void PassiveSkillController::OnDestroy() {
    // An exception from a mechanic is logged here and does not spread into the teardown of the
    // component.
    try {
        UnloadPassiveSkills();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "unloading the passive skills");
    }
}

void PassiveSkillController::UnloadPassiveSkills() {
    // The list is taken over before the first Deactivate. A second call, such as OnDestroy after
    // the mission's end has already unloaded, finds it empty, so no bonus is taken back twice.
    const auto skills = std::move(m_ActiveSkills);
    m_ActiveSkills.clear();
    for (const auto& skill : skills)
        if (skill) skill->Deactivate();
}

}  // namespace Kelvo
