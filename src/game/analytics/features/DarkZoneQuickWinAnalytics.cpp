/*
 * Reports a quick win as a "quick_win" event carrying the mission's id and stage. The constructor
 * listens for the command being added to the command buffer, so the event does not wait for the
 * server's answer. OnEvent then rebuilds the shared parameters and sends them.
 */
#include "game/analytics/features/DarkZoneQuickWinAnalytics.h"

#include "framework/server/buffer/ServerActionsBuffer.h"
#include "game/analytics/AnalyticsEventFormating.h"
#include "game/start/server/commands/missions/MissionCommands.h"

namespace Kelvo {

DarkZoneQuickWinAnalytics::DarkZoneQuickWinAnalytics(AnalyticsManager& analyticsManager,
                                                     Tarnwick::Core::EventAggregator& events)
    : AnalyticsBase(analyticsManager) {
    Hear<Tarnwick::Core::CommandAdded<QuickWinDarkZoneCommand>>(
        events, [this](const Tarnwick::Core::CommandAdded<QuickWinDarkZoneCommand>& added) {
            // An added-command event may hold no command; it is skipped before the dereference.
            if (added.command()) OnEvent(*added.command());
        });
}

void DarkZoneQuickWinAnalytics::OnEvent(const QuickWinDarkZoneCommand& command) {
    m_EventName = "quick_win";
    m_Parameters.Clear();
    // One object in a JSON array.
    m_Parameters.Set("darkzone_id", AnalyticsEventFormating::GetStructureFormat(
                                        {{"id", Engine::Json(command.id())}, {"stage", Engine::Json(command.stage)}}));
    ReportEvent();
}

}  // namespace Kelvo
