/*
 * Keeps score for an alliance with two counters: the member's own points, and the total in the
 * alliance's record, which EventsData holds. The member's count decides whether tiers and end
 * rewards are open to them, the total how far the tiers have filled. Points and claims leave as
 * commands; points go by way of the alliance buffer when there is one.
 */
#include "game/liveops/events/AllianceRegularEvent.h"

#include "engine/core/Log.h"
#include "framework/server/module/ServerModule.h"
#include "game/liveops/events/EventTier.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEventRank.h"
#include "game/liveops/events/alliance/AllianceEventCommands.h"
#include "game/model/records/competition/EventDefinitionDataRaw.h"
#include "game/model/records/competition/EventsAllianceDataRaw.h"
#include "game/model/records/competition/EventsDataRaw.h"
#include "game/modes/leaderboards/AllianceEventLeaderBoardClientCache.h"
#include "game/social/alliances/commands/AllianceCommandsBuffer.h"
#include "game/social/alliances/manager/AllianceManager.h"

namespace Kelvo::RegularEvents {

KELVO_REGISTER(AllianceRegularEvent);

// Each of the three may come as null, so each is tested where it is used.
void AllianceRegularEvent::Construct(
    Engine::Optional<Engine::Ref<AllianceEventLeaderBoardClientCache>> leaderBoardCache,
    Engine::Optional<Engine::Ref<Alliances::AllianceManager>> allianceManager,
    Engine::Optional<Engine::Ref<Alliances::AllianceCommandsBuffer>> commandsBuffer) {
    m_AllianceEventLeaderBoardClientCache = std::move(leaderBoardCache.value);
    m_AllianceManager = std::move(allianceManager.value);
    m_AllianceCommandsBuffer = std::move(commandsBuffer.value);
}

bool AllianceRegularEvent::isInAlliance() const { return m_AllianceManager && m_AllianceManager->isInAlliance(); }

// Null without an events manager, its data or a loaded alliance record. Otherwise the lookup adds
// a missing entry, so even a read can grow the record.
EventAllianceDataRaw* AllianceRegularEvent::eventAllianceData() const {
    const auto& data = eventsManager() ? eventsManager()->data() : nullptr;
    return data ? data->GetEventAllianceData(eventId()) : nullptr;
}

int32_t AllianceRegularEvent::eventPoints() const {
    if (!isInAlliance()) return 0;
    const auto* alliance = eventAllianceData();
    return alliance ? alliance->pointsTotal : 0;
}

int32_t AllianceRegularEvent::playersPoints() const { return playerData().eventPoints; }

int32_t AllianceRegularEvent::MemberPoints(const std::string& playerId, bool isCurrentPlayer) const {
    if (isCurrentPlayer) return playersPoints();
    const auto* alliance = isInAlliance() ? eventAllianceData() : nullptr;
    if (!alliance) return 0;
    // Looked up with `find` and not `[]`, so that asking about a member without points adds
    // nothing to the record.
    const auto found = alliance->playerEventPoints.find(playerId);
    return found != alliance->playerEventPoints.end() ? found->second : 0;
}

// Without a definition the threshold is 0, so a member with 0 points is not held back by
// hasLowContribution().
int32_t AllianceRegularEvent::eventsPointThreshold() const {
    const auto* definition = definitionData();
    return definition ? definition->eventsPointThreshold : 0;
}

void AllianceRegularEvent::AddPoints(int32_t points, const std::string& ruleId, const std::string& ruleParameters) {
    if (!isInAlliance() || currentState() != State::Active) return;
    Engine::Log::Info("AllianceRegularEvent Adding points {} from rule {} to event {}", points, ruleId, eventId());
    // This covers the member's count; the total in the alliance record is left to the command
    // below.
    AddOwnPoints(points);
    auto command = Engine::New<Alliances::AddAllianceEventPointsCommand>(eventId(), points, ruleId, ruleParameters);
    if (m_AllianceCommandsBuffer)
        m_AllianceCommandsBuffer->BufferAndPerformCommand(command);
    else
        serverModule()->BufferAction(command);
}

// The member's own share goes before the alliance's progress: with a threshold of 100, a member
// with 40 points gets LowContribution however high the total is, and from 100 points on the base
// class decides.
TierState AllianceRegularEvent::currentTierState() const {
    return hasLowContribution() ? TierState::LowContribution : RegularEvent::currentTierState();
}

Engine::Ref<RegularEventRank> AllianceRegularEvent::currentRank() const {
    if (!m_AllianceEventLeaderBoardClientCache || !isInAlliance()) return {};
    const auto bracket = m_AllianceEventLeaderBoardClientCache->GetEventData(*this);
    if (!bracket || bracket->items.empty()) return {};
    return GetRank(bracket->count, bracket->position);
}

// Sends `tierId`, which counts from 0 at the lowest tier, and not `tierNumber`, which is 1 at the
// highest.
void AllianceRegularEvent::BufferTierClaim(const EventTier& tier) {
    serverModule()->BufferAction(Engine::New<Alliances::ClaimAllianceEventTierCommand>(eventId(), tier.tierId));
}

void AllianceRegularEvent::BufferRankClaim(const RegularEventRank& rank) {
    serverModule()->BufferAction(Engine::New<Alliances::ClaimAllianceEventRankCommand>(eventId(), rank.rankIndex));
}

}  // namespace Kelvo::RegularEvents
