/*
 * Feeds hero upgrade events into objective progress by two routes. HeroUpgradeCountOf subscribes
 * to one specific event type and adds what the kind's static Counted returns. HeroPowerObjective
 * takes the general HeroUpgradeEvent, filters it with IsCorrectHero and adds what Added returns.
 * The faction kind also watches the hero manager, so that it can complete without an upgrade.
 */
#include "game/model/objectives/kinds/ObjectiveHeroUpgrades.h"
#include "game/model/objectives/ObjectiveServices.h"

#include "framework/core/events/EventAggregator.h"
#include "game/model/heroes/Hero.h"
#include "game/model/objectives/PostedValues.h"
#include "game/start/events/HeroUpgradeEvents.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveEvolveHeroes);
KELVO_REGISTER(ObjectiveUpgradeHeroSkill);
KELVO_REGISTER(ObjectiveUpgradeItem);
KELVO_REGISTER(ObjectiveAddHeroPowerBase);
KELVO_REGISTER(ObjectiveAddTotalHeroPowerBase);
KELVO_REGISTER(ObjectiveAddHeroPower);
KELVO_REGISTER(ObjectiveAddClassHeroPower);
KELVO_REGISTER(ObjectiveAddElementHeroPower);
KELVO_REGISTER(ObjectiveAddFactionHeroPower);
KELVO_REGISTER(ObjectiveAddTotalHeroPower);
KELVO_REGISTER(ObjectiveAddTotalFactionHeroPower);

template <class Self, class TEvent>
void HeroUpgradeCountOf<Self, TEvent>::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                            Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    disposables().Add(this->eventAggregator().template Subscribe<TEvent>(this, &HeroUpgradeCountOf::OnUpgrade));
}

template <class Self, class TEvent>
void HeroUpgradeCountOf<Self, TEvent>::OnUpgrade(const Engine::Ref<TEvent>& event) {
    // Self::Counted is resolved at compile time, so a kind needs a static function of that name
    // that takes its event type.
    PostedValues::Guarded(Self::id, [&] { Increment(Self::Counted(*event)); });
}

// The template's Init and OnUpgrade are defined in this .cpp, so other sources can link to them
// only through these instantiations. A new kind built on the template needs its own line here.
template class HeroUpgradeCountOf<ObjectiveEvolveHeroes, HeroEvolvedEvent>;
template class HeroUpgradeCountOf<ObjectiveUpgradeHeroSkill, HeroUpgradeSkillEvent>;
template class HeroUpgradeCountOf<ObjectiveUpgradeItem, HeroUpgradeItemEvent>;

int32_t ObjectiveUpgradeHeroSkill::Counted(const HeroUpgradeSkillEvent& event) { return event.skillPoints(); }

int32_t ObjectiveUpgradeItem::Counted(const HeroUpgradeItemEvent& event) { return event.upgradedLevels(); }

void HeroPowerObjective::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                              Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    disposables().Add(eventAggregator().Subscribe<HeroUpgradeEvent>(this, &HeroPowerObjective::OnUpgrade));
}

void HeroPowerObjective::OnUpgrade(const Engine::Ref<HeroUpgradeEvent>& event) {
    // The name comes from the virtual call because this base has no static id.
    PostedValues::Guarded(objectiveAnalyticName(), [&] {
        // The filter runs first, so Added is never asked about a hero that the kind does not
        // accept.
        if (IsCorrectHero(*event->hero())) Increment(Added(*event));
    });
}

int32_t ObjectiveAddTotalHeroPowerBase::Added(const HeroUpgradeEvent& event) const {
    // Power now less power before the upgrade: a hero at 1500 that stood at 1200 adds 300.
    return event.hero()->totalPower() - event.previousHeroPower();
}

void ObjectiveAddFactionHeroPower::Construct(Engine::Optional<Engine::Ref<HeroManager>> heroManager) {
    m_HeroManager = std::move(heroManager.value);
}

void ObjectiveAddFactionHeroPower::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                        Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    // Has to come first: it sets the trait that IsCorrectHero uses, and the check below depends on
    // it.
    TraitHeroPowerOf::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    if (!m_HeroManager) return;
    m_HeroManager->HeroesCreated.Add(this, &ObjectiveAddFactionHeroPower::CheckFactionHeroesAreMaxedOut);
    // Heroes may exist already, in which case the check runs now. An empty list has to be left
    // out, because the check would find no hero to stop it and would complete the objective.
    if (!m_HeroManager->heroes().empty()) CheckFactionHeroesAreMaxedOut();
}

void ObjectiveAddFactionHeroPower::Dispose() {
    // This handler was added straight to the signal and not to disposables(), so it is removed by
    // owner here, before the base is disposed.
    if (m_HeroManager) m_HeroManager->HeroesCreated.RemoveAll(this);
    TraitHeroPowerOf::Dispose();
}

// Looks for one accepted hero that is locked or below its top tier and stops at the first. With
// three such heroes, two at the top tier and one locked, it returns; once the third is unlocked
// and at the top tier as well, a check completes the objective. Heroes of other factions and null
// entries are passed over.
void ObjectiveAddFactionHeroPower::CheckFactionHeroesAreMaxedOut() {
    if (isCompleted() || !m_HeroManager) return;
    for (const Engine::Ref<Hero>& hero : m_HeroManager->heroes())
        if (hero && IsCorrectHero(*hero) && (hero->isLockedHero() || !hero->isMaxTier())) return;
    Complete();
}

}  // namespace Kelvo
