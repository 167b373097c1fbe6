/*
 * Reports points gained in live events, for solo and alliance events alike. Two commands, heard as
 * they are added to the command buffer, lead into OnPoints, which looks up the event and publishes
 * "event_task_completed" with the gain, the total and the tier. A second payload,
 * "event_tier_achieved", follows when the points pass the tier test. Nothing is stored between
 * calls; the totals come from the events manager.
 */
#include "game/analytics/game/EventAnalytics.h"

#include "game/analytics/GeneralEventAnalytics.h"
#include "game/liveops/events/AllianceRegularEvent.h"
#include "game/liveops/events/EventTier.h"
#include "game/liveops/events/EventsData.h"
#include "game/liveops/events/EventsManager.h"
#include "game/liveops/events/RegularEvent.h"
#include "game/liveops/events/alliance/AllianceEventCommands.h"
#include "game/liveops/events/rules/EventRulesFactory.h"
#include "game/model/rewards/RewardManagerGui.h"
#include "game/start/login/PlayerManager.h"
#include "game/start/server/commands/events/EventCommands.h"

// The event types register themselves: their collaborators are complete here.
namespace Kelvo {

using GeneralEventAnalytics::GeneralSessionAnalyticsData;

EventAnalytics::EventAnalytics(Tarnwick::Core::EventAggregator& events, Engine::Ref<PlayerManager> playerManager,
                               Engine::Ref<RegularEvents::EventsManager> eventsManager)
    : AnalyticsSource(events, std::move(playerManager)), m_EventsManager(std::move(eventsManager)) {
    OnCommand<AddEventPointsCommand>([this](const AddEventPointsCommand& command) {
        OnPoints(command.eventId, command.points, command.ruleId, command.ruleParameters);
    });
    // The alliance command names its id field differently, but the id is looked up in the same
    // event data as a solo one.
    OnCommand<Alliances::AddAllianceEventPointsCommand>(
        [this](const Alliances::AddAllianceEventPointsCommand& command) {
            OnPoints(command.allianceEventId, command.points, command.ruleId, command.ruleParameters);
        });
}

Engine::Ref<RegularEvents::EventTier> EventAnalytics::NextTier(const RegularEvents::RegularEvent& event) {
    auto chosen = event.maxTier();
    for (const auto& tier : event.tiers()) {
        if (!tier || tier->isClaimed() || tier->isClaimable()) continue;
        if (!chosen || tier->tierNumber > chosen->tierNumber) chosen = tier;
    }
    return chosen;
}

void EventAnalytics::OnPoints(const std::string& eventId, int32_t points, const std::string& ruleId,
                              const std::string& ruleParameters) {
    const auto& data = m_EventsManager ? m_EventsManager->data() : nullptr;
    const auto event = data ? data->GetEvent(eventId) : nullptr;
    // Without a manager, its data or a matching event there is nothing to describe, so the points
    // go unreported.
    if (!event) return;
    const auto tier = NextTier(*event);
    // Tier 0 in the payload stands for an event where no tier was found.
    const int32_t tierNumber = tier ? tier->tierNumber : 0;
    // Taken to include this command's points already, since the tier test below subtracts them to
    // get the earlier total.
    const int32_t total = event->eventPoints();
    // The cast gives null for an event of another type, which is then reported as "solo".
    const bool alliance = dynamic_cast<const RegularEvents::AllianceRegularEvent*>(event.get()) != nullptr;
    // The payload carries the event's localization id, not the id the command used for the lookup.
    Publish<GeneralSessionAnalyticsData>("event_task_completed",
                                         AnalyticPairs{{"event_id", event->localizationId()},
                                                       {"task_name", ruleId},
                                                       {"task_target", ruleParameters},
                                                       {"points_gained", points},
                                                       {"points", total},
                                                       {"tier", tierNumber},
                                                       {"type", std::string(alliance ? "alliance" : "solo")}});
    // The points before this command stood below the tier under the next one: that tier was just reached.
    if (tier && static_cast<int64_t>(total) - points < tier->previousTierEventPoints)
        Publish<GeneralSessionAnalyticsData>(
            "event_tier_achieved",
            AnalyticPairs{{"event_id", event->localizationId()}, {"points", total}, {"tier", tierNumber}});
}

}  // namespace Kelvo
