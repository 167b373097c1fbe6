/*
 * Brings objectives in line with a state the player already has, then follows its changes.
 * InitializeCompletion raises the progress to the present value and connects a handler only if the
 * target is still open. Heroes then count one per event, while the level is read afresh each time.
 */
#include "game/model/objectives/kinds/ObjectivePlayerStates.h"
#include "game/model/objectives/ObjectiveServices.h"

#include "framework/core/events/EventAggregator.h"
#include "game/model/data/core/PlayerDetailData.h"
#include "game/model/heroes/HeroManager.h"
#include "game/model/objectives/PostedValues.h"
#include "game/start/events/HeroUpgradeEvents.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

KELVO_REGISTER(ObjectiveHeroesUnlocked);
KELVO_REGISTER(ObjectiveTeamLevel);

void ObjectiveHeroesUnlocked::InitializeCompletion() {
    // Adds only the difference: 12 unlocked heroes against a stored progress of 9 add 3.
    Increment(static_cast<int32_t>(m_HeroManager->GetUnlockedHeroes().size()) - current());
    if (!isCompleted())
        disposables().Add(eventAggregator().Subscribe<HeroUnlockedEvent>(this, &ObjectiveHeroesUnlocked::OnUnlocked));
}

void ObjectiveHeroesUnlocked::OnUnlocked(const Engine::Ref<HeroUnlockedEvent>&) {
    PostedValues::Guarded("ObjectiveHeroesUnlocked", [this] { Increment(1); });
}

void ObjectiveTeamLevel::InitializeCompletion() {
    CheckLevel();
    // Connected directly to the data's event and not through disposables(), so Dispose has to
    // remove it by hand.
    if (!isCompleted()) m_PlayerDetailManager->data()->LevelUp.Add(this, &ObjectiveTeamLevel::OnLevelUp);
}

void ObjectiveTeamLevel::Dispose() {
    GlobalObjective::Dispose();
    if (m_PlayerDetailManager && m_PlayerDetailManager->data()) m_PlayerDetailManager->data()->LevelUp.RemoveAll(this);
}

// Reads the level itself and does not count events, so a jump from level 7 to 9 adds 2 at once.
void ObjectiveTeamLevel::CheckLevel() { Increment(m_PlayerDetailManager->data()->levelNumber() - current()); }

void ObjectiveTeamLevel::OnLevelUp(int32_t) {
    PostedValues::Guarded("ObjectiveTeamLevel", [this] { CheckLevel(); });
}

}  // namespace Kelvo
