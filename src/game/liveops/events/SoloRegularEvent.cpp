/*
 * Finds a solo event's end-reward band by taking the player's place and the entrant count from the
 * cached leaderboard bracket and passing both to the base class's GetRank.
 */
#include "game/liveops/events/SoloRegularEvent.h"

// The complete types of every injected parameter, for the registration.
#include "framework/config/ConfigurationsModule.h"
#include "framework/gui/localization/LocalizationModule.h"
#include "framework/server/module/ServerModule.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEventRank.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/model/rewards/GameRewardParsing.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/modes/leaderboards/LeaderBoardClientCache.h"
#include "game/start/login/PlayerManager.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(SoloRegularEvent);

void SoloRegularEvent::Construct(Engine::Optional<Engine::Ref<LeaderBoardClientCache>> leaderBoardCache) {
    m_LeaderBoardClientCache = std::move(leaderBoardCache.value);
}

Engine::Ref<RegularEventRank> SoloRegularEvent::currentRank() const {
    if (!m_LeaderBoardClientCache) return {};
    const auto bracket = m_LeaderBoardClientCache->GetData(*this);
    // A bracket without rows has to stop here: GetRank answers a place that no band takes with the
    // last band, so an unplaced player could seem to hold a rank.
    if (!bracket || bracket->items.empty()) return {};
    return GetRank(bracket->count, bracket->position);
}

}  // namespace Kelvo::RegularEvents
