/*
 * Feeds finished raids into a family of objectives. The base subscribes to FinishRaidAction, drops
 * null actions and hands the rest to the virtual OnFinishRaidAction, where each kind applies its
 * own test to the length, the rush flag or the heroes sent. Kinds with a target beyond the plain
 * count read it in Init, after the base Init has run.
 */
#include "game/model/objectives/kinds/ObjectiveRaids.h"
#include "game/model/objectives/ObjectiveServices.h"

#include "framework/core/events/EventAggregator.h"
#include "game/model/heroes/Hero.h"
#include "game/model/heroes/HeroManager.h"
#include "game/start/server/missions/FinishRaidAction.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveFinishRaidBase);
KELVO_REGISTER(ObjectiveFinishRaidWithHeroBase);
KELVO_REGISTER(ObjectiveFinishRaid);
KELVO_REGISTER(ObjectiveFinishRaids);
KELVO_REGISTER(ObjectiveRushRaid);
KELVO_REGISTER(ObjectiveFinishRaidExactTeamSize);
KELVO_REGISTER(ObjectiveFinishRaidExactTeamElement);
KELVO_REGISTER(ObjectiveFinishRaidExactTeamFaction);
KELVO_REGISTER(ObjectiveFinishRaidExactTeamWeapon);

void ObjectiveFinishRaidBase::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                   Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    Objective::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    disposables().Add(eventAggregator().Subscribe<FinishRaidAction>(this, &ObjectiveFinishRaidBase::OnFinished));
}

void ObjectiveFinishRaidBase::OnFinished(const Engine::Ref<FinishRaidAction>& finished) {
    if (finished) OnFinishRaidAction(*finished);
}

void ObjectiveFinishRaid::OnFinishRaidAction(const FinishRaidAction& finished) {
    // One raid must be long enough by itself: for a target of 8, two raids of 4 hours do not
    // complete it.
    if (finished.expectedLengthInHours >= targetX()) Complete();
}

void ObjectiveFinishRaids::OnFinishRaidAction(const FinishRaidAction& finished) {
    // Adds hours, not raids, so raids of 4 and 8 hours together give 12.
    Increment(finished.expectedLengthInHours);
}

void ObjectiveRushRaid::OnFinishRaidAction(const FinishRaidAction& finished) {
    if (finished.rushed) Increment(1);
}

void ObjectiveFinishRaidExactTeamSize::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                            Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    ObjectiveFinishRaidBase::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    // Read after the base Init, which has taken over the record by then, and kept so that the
    // handler need not work it out again.
    m_TargetTeamSize = TargetTeamSize();
}

void ObjectiveFinishRaidExactTeamSize::OnFinishRaidAction(const FinishRaidAction& finished) {
    // The target is a lower bound: with a target of 3, teams of 3 and 4 heroes count and a team of
    // 2 does not.
    if (static_cast<int32_t>(finished.heroesIds.size()) >= m_TargetTeamSize) Increment(1);
}

void ObjectiveFinishRaidWithHeroBase::Init(Engine::Ref<IObjectiveData> record, Engine::Ref<IObjectiveOwner> owner,
                                           Engine::Ref<IObjectiveGameModeData> modeData, int32_t objectiveIndex) {
    ObjectiveFinishRaidBase::Init(std::move(record), std::move(owner), std::move(modeData), objectiveIndex);
    // Combines the subclass's kind of trait with the objective's Y value; it waits for the base
    // Init, as the record was moved into it.
    m_Trait = HeroTrait(traitKind(), m_TargetY());
}

void ObjectiveFinishRaidWithHeroBase::OnFinishRaidAction(const FinishRaidAction& finished) {
    // Heroes arrive as ids only, so without the manager their traits cannot be checked and the
    // raid is not counted.
    if (!m_HeroManager) return;
    for (const std::string& id : finished.heroesIds)
        if (const auto hero = m_HeroManager->GetHero(id); hero && m_Trait.Matches(*hero)) {
            // The first match ends the search, so a raid counts once even if three of its heroes
            // have the trait. Ids that yield no hero are passed over.
            Increment(1);
            return;
        }
}

}  // namespace Kelvo
