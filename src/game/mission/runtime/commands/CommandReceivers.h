/*
 * Declares two receivers that a MissionCommands list can hold as targets, so that designers can
 * switch things on and off by message.
 */
#pragma once
#include "engine/scene/Component.h"
#include "game/mission/runtime/commands/MissionCommands.h"

namespace Kelvo {

/// Switches a component on ("enable") or off ("disable").
class ManageComponentCommandReceiver : public Engine::Component, public IMissionCommandReceiver {
public:
    // The Interface entry declares the receiver side of the type, and "behaviour" is the field
    // that holds the component to switch.
    static void Describe(Engine::Type<ManageComponentCommandReceiver>& type) {
        type.Name("Kelvo::ManageComponentCommandReceiver")
            .Base<Engine::Component>()
            .Interface<IMissionCommandReceiver>()
            .Field("behaviour", &ManageComponentCommandReceiver::m_Behaviour);
    }
    void OnCommandFrom(Engine::GameObject& sender, const std::string& message) override;
    // Must list the same words that OnCommandFrom compares against, or the editor would offer
    // messages that do nothing.
    std::vector<std::string> commands() const override { return {"disable", "enable"}; }
    void behaviour(Engine::Ref<Engine::Component> behaviour) { m_Behaviour = std::move(behaviour); }

private:
    // May be empty; commands are then ignored.
    Engine::Ref<Engine::Component> m_Behaviour;
};

/// Activates ("enable") or deactivates ("disable") its own scene object.
class ManageGameObjectCommandReceiver : public Engine::Component, public IMissionCommandReceiver {
public:
    // Has no field for a target, because the target is the object that carries it.
    static void Describe(Engine::Type<ManageGameObjectCommandReceiver>& type) {
        type.Name("Kelvo::ManageGameObjectCommandReceiver")
            .Base<Engine::Component>()
            .Interface<IMissionCommandReceiver>();
    }
    void OnCommandFrom(Engine::GameObject& sender, const std::string& message) override;
    std::vector<std::string> commands() const override { return {"disable", "enable"}; }
};

}  // namespace Kelvo
