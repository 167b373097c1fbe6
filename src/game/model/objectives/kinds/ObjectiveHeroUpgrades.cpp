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

void ObjectiveEvolveHeroes::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                 Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    disposables().Add(eventAggregator().Subscribe<HeroEvolvedEvent>(this, &ObjectiveEvolveHeroes::OnEvolved));
}

void ObjectiveEvolveHeroes::OnEvolved(const Engine::Ref<HeroEvolvedEvent>&) {
    PostedValues::Guarded("ObjectiveEvolveHeroes", [this] { Increment(1); });
}

void ObjectiveUpgradeHeroSkill::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                     Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    disposables().Add(eventAggregator().Subscribe<HeroUpgradeSkillEvent>(this, &ObjectiveUpgradeHeroSkill::OnSkill));
}

void ObjectiveUpgradeHeroSkill::OnSkill(const Engine::Ref<HeroUpgradeSkillEvent>& event) {
    PostedValues::Guarded("ObjectiveUpgradeHeroSkill", [&] { Increment(event->skillPoints()); });
}

void ObjectiveUpgradeItem::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    disposables().Add(eventAggregator().Subscribe<HeroUpgradeItemEvent>(this, &ObjectiveUpgradeItem::OnItem));
}

void ObjectiveUpgradeItem::OnItem(const Engine::Ref<HeroUpgradeItemEvent>& event) {
    PostedValues::Guarded("ObjectiveUpgradeItem", [&] { Increment(event->upgradedLevels()); });
}

void ObjectiveAddHeroPowerBase::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                     Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    disposables().Add(eventAggregator().Subscribe<HeroUpgradeEvent>(this, &ObjectiveAddHeroPowerBase::OnUpgrade));
}

void ObjectiveAddHeroPowerBase::OnUpgrade(const Engine::Ref<HeroUpgradeEvent>& event) {
    PostedValues::Guarded("ObjectiveAddHeroPower", [&] {
        if (IsCorrectHero(*event->hero())) Increment(1);
    });
}

void ObjectiveAddTotalHeroPowerBase::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                          Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    disposables().Add(eventAggregator().Subscribe<HeroUpgradeEvent>(this, &ObjectiveAddTotalHeroPowerBase::OnUpgrade));
}

void ObjectiveAddTotalHeroPowerBase::OnUpgrade(const Engine::Ref<HeroUpgradeEvent>& event) {
    PostedValues::Guarded("ObjectiveAddTotalHeroPower", [&] {
        const Engine::Ref<Hero>& hero = event->hero();
        if (IsCorrectHero(*hero)) Increment(hero->totalPower() - event->previousHeroPower());
    });
}

}  // namespace Kelvo
