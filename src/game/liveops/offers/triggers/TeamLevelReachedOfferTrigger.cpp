/*
 * Listens to the level-up event of the player's detail data until disposed.
 */
#include "game/liveops/offers/triggers/TeamLevelReachedOfferTrigger.h"

#include "game/model/data/core/PlayerDetailData.h"
#include "game/start/profile/PlayerDetailManager.h"

namespace Kelvo {

// The base gets a copy of playerDetail and m_Detail the moved original: bases are initialised
// first, so moving it into the base would leave m_Detail empty and nothing subscribed.
TeamLevelReachedOfferTrigger::TeamLevelReachedOfferTrigger(Engine::Ref<PlayerDetailManager> playerDetail,
                                                           const OfferTriggerInfo& info)
    : OfferTriggerBase(playerDetail, info), m_Detail(std::move(playerDetail)), m_Level(IntParameter(info)) {
    if (m_Detail && m_Detail->data()) m_Detail->data()->LevelUp.Add(this, &TeamLevelReachedOfferTrigger::OnLevelUp);
}

TeamLevelReachedOfferTrigger::~TeamLevelReachedOfferTrigger() { Dispose(); }

void TeamLevelReachedOfferTrigger::Dispose() {
    if (m_Detail && m_Detail->data()) m_Detail->data()->LevelUp.RemoveAll(this);
}

void TeamLevelReachedOfferTrigger::OnLevelUp(int32_t level) {
    // A jump from level 9 to 11 still fires a trigger for level 10.
    if (level >= m_Level) TryExecute();
}

}  // namespace Kelvo
