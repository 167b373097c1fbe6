/*
 * Ties command lists to the mission's start and end events. Construct subscribes, and the handler
 * passes the component's own object to the list as the sender.
 */
#include "game/mission/runtime/commands/MissionPhaseCommands.h"

#include "game/start/events/MissionEndEvents.h"
#include "game/start/events/MissionStartEvents.h"

namespace Kelvo {

KELVO_REGISTER(MissionStartedCommand);
KELVO_REGISTER(MissionEndedCommand);

void MissionStartedCommand::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    // Ends the former subscription first, so a repeated Construct does not run the list twice per
    // event.
    m_Subscription.Dispose();
    m_Subscription =
        eventAggregator->Subscribe<MissionStartedEvent>(this, [this](const Engine::Ref<MissionStartedEvent>&) {
            // Checked when the event arrives, so switching the component off after Construct is
            // enough to silence it.
            if (isActiveAndEnabled() && m_MissionStartedCommands) m_MissionStartedCommands->InvokeAll(gameObject());
        });
}

void MissionEndedCommand::Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator) {
    m_Subscription.Dispose();
    m_Subscription = eventAggregator->Subscribe<MissionEndedEvent>(this, [this](const Engine::Ref<MissionEndedEvent>&) {
        if (isActiveAndEnabled() && m_MissionEndedCommands) m_MissionEndedCommands->InvokeAll(gameObject());
    });
}

}  // namespace Kelvo
