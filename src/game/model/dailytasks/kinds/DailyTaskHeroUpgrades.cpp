/*
 * Two daily tasks turn hero-upgrade events into progress. Each Init lets the base set up the task
 * first, then subscribes a handler to one event type and leaves the subscription with the task's
 * disposables. From then on an event adds its amount through Increment, capped at what the target
 * still lacks.
 */
#include "game/model/dailytasks/kinds/DailyTaskHeroUpgrades.h"

#include <algorithm>

#include "game/model/dailytasks/DailyTaskServices.h"
#include "game/model/objectives/PostedValues.h"
#include "game/start/events/HeroUpgradeEvents.h"

namespace Kelvo {

KELVO_REGISTER(DailyTaskUpgradeItem);
KELVO_REGISTER(DailyTaskUpgradeHeroSkill);

void DailyTaskUpgradeItem::Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) {
    DailyTask::Init(std::move(record), std::move(predecessor));
    disposables().Add(eventAggregator().Subscribe<HeroUpgradeItemEvent>(this, &DailyTaskUpgradeItem::OnItem));
}

void DailyTaskUpgradeItem::OnItem(const Engine::Ref<HeroUpgradeItemEvent>& event) {
    // With a target of 5 and a count of 3, an event of 4 levels adds 2, so the count stops at 5.
    PostedValues::Guarded("DailyTaskUpgradeItem",
                          [&] { Increment(std::min(event->upgradedLevels(), target() - current())); });
}

void DailyTaskUpgradeHeroSkill::Init(Engine::Ref<DailyTaskDataRaw> record, Engine::Ref<DailyTask> predecessor) {
    DailyTask::Init(std::move(record), std::move(predecessor));
    disposables().Add(eventAggregator().Subscribe<HeroUpgradeSkillEvent>(this, &DailyTaskUpgradeHeroSkill::OnSkill));
}

void DailyTaskUpgradeHeroSkill::OnSkill(const Engine::Ref<HeroUpgradeSkillEvent>& event) {
    PostedValues::Guarded("DailyTaskUpgradeHeroSkill",
                          [&] { Increment(std::min(event->skillPoints(), target() - current())); });
}

}  // namespace Kelvo
