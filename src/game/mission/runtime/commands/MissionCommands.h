#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/scene/GameObject.h"

namespace Kelvo {

/// A scene component that level designers' command lists can address by message.
class IMissionCommandReceiver {
public:
    virtual ~IMissionCommandReceiver() = default;
    virtual void OnCommandFrom(Engine::GameObject& sender, const std::string& message) = 0;
    /// The messages it understands, offered when a list is edited.
    virtual std::vector<std::string> commands() const = 0;
};

/// One entry of a command list: whom to call and with what message.
struct CommandReceiver {
    static void Describe(Engine::Type<CommandReceiver>& type) {
        type.Name("Kelvo::CommandReceiver")
            .Field("receiver", &CommandReceiver::receiver)
            .Field("method", &CommandReceiver::method);
    }
    Engine::Ref<IMissionCommandReceiver> receiver;
    std::string method;
};

/// A designer-wired list of (receiver, message) pairs that a sender invokes at its moment.
class MissionCommands : public Engine::Object {
public:
    static void Describe(Engine::Type<MissionCommands>& type) {
        type.Name("Kelvo::MissionCommands").Field("listeners", &MissionCommands::m_Listeners);
    }
    /// Calls every entry in list order; entries without a receiver are skipped, and a receiver that throws ends
    /// the list there.
    void InvokeAll(Engine::GameObject& from) const;
    /// Validation for the editor: true when the list is absent or every entry has a receiver.
    static bool CheckForNullInstances(const Engine::Ref<MissionCommands>& listeners);
    std::vector<CommandReceiver>& listeners() { return m_Listeners; }

private:
    std::vector<CommandReceiver> m_Listeners;
};

}  // namespace Kelvo
