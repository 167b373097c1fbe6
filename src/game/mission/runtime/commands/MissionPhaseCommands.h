/*
 * Declares two components that each own a command list and a subscription to one mission event.
 * Injection through Construct starts the listening and destruction ends it.
 */
#pragma once
#include "engine/scene/Component.h"
#include "framework/core/events/EventAggregator.h"
#include "game/mission/runtime/commands/MissionCommands.h"

namespace Kelvo {

/// Runs its commands when the mission starts, if it is enabled then.
class MissionStartedCommand : public Engine::Component {
public:
    static void Describe(Engine::Type<MissionStartedCommand>& type) {
        type.Name("Kelvo::MissionStartedCommand")
            .Base<Engine::Component>()
            .Owned("missionStartedCommands", &MissionStartedCommand::m_MissionStartedCommands);
    }
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);

private:
    // The handler captures this, so the subscription must not outlive the component.
    void OnDestroy() override { m_Subscription.Dispose(); }

    // Starts as an empty list rather than null, so a component without configured commands simply
    // calls nobody.
    Engine::Ref<MissionCommands> m_MissionStartedCommands = Engine::New<MissionCommands>();
    Engine::Disposable m_Subscription;
};

/// Runs its commands when the mission ends, if it is enabled then.
class MissionEndedCommand : public Engine::Component {
public:
    // Owned, unlike Field, is used for the list because it belongs to this component.
    static void Describe(Engine::Type<MissionEndedCommand>& type) {
        type.Name("Kelvo::MissionEndedCommand")
            .Base<Engine::Component>()
            .Owned("missionEndedCommands", &MissionEndedCommand::m_MissionEndedCommands);
    }
    void Construct(Engine::Ref<Tarnwick::Core::EventAggregator> eventAggregator);

private:
    // Needed for the same reason as in MissionStartedCommand: the handler uses this.
    void OnDestroy() override { m_Subscription.Dispose(); }

    Engine::Ref<MissionCommands> m_MissionEndedCommands = Engine::New<MissionCommands>();
    Engine::Disposable m_Subscription;
};

}  // namespace Kelvo
